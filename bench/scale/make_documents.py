#!/usr/bin/env python3
"""Writes a pulse document of PULSE items and a home page whose board holds BOARD items, both
dated AS_OF (default: now), in the service's shapes, for the scale runs.

    make_documents.py OUT_DIR PULSE BOARD [AS_OF]

Writes OUT_DIR/pulse.json and OUT_DIR/home.html. Deterministic for given arguments."""
import datetime
import json
import sys

out, pulse_count, board_count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
as_of = (datetime.datetime.fromisoformat(sys.argv[4].replace("Z", "+00:00")) if len(sys.argv) > 4
         else datetime.datetime.now(datetime.timezone.utc).replace(microsecond=0))
stamp = lambda t: t.strftime("%Y-%m-%dT%H:%M:%SZ")
severities = ["critical", "high", "medium", "low", "unknown"]
words = ["Remote code execution", "Privilege escalation", "SQL injection", "Path traversal",
         "Authentication bypass", "Heap overflow", "Cross-site scripting", "Denial of service"]
parts = ["the web console", "the VPN gateway", "the mail server", "the kernel driver", "the CMS plugin"]


def cve(i):
    return "CVE-%d-%d" % (2020 + i % 6, 10000 + i)


def title(i):
    return "%s in %s %d" % (words[i % len(words)], parts[i % len(parts)], i)


series = [{"t": stamp(as_of - datetime.timedelta(hours=h)), "total": 1000 + 37 * h % 400}
          for h in range(48, 0, -1)]
items = []
for i in range(pulse_count):
    item = {"cve_id": cve(i), "title": title(i), "severity": severities[i % 5], "in_kev": i % 11 == 0,
            "signals_24h": 100000 - i, "recent": (i * 7) % 300, "baseline": (i * 13) % 500,
            "trend": i % 5 - 2, "is_new": i % 17 == 0,
            "hourly": [(i * h) % 70 for h in range(48)],
            "url": "https://vexlo.example/cve/%s" % cve(i)}
    if i % 4 != 3:
        item["cvss"] = round(4.0 + (i % 60) / 10, 1)
    items.append(item)
pulse = {"as_of": stamp(as_of), "recent_hours": 6, "from_yesterday": False, "series": series,
         "items": items, "tvi": 42, "tvi_events": []}
with open(out + "/pulse.json", "w") as f:
    json.dump(pulse, f, separators=(",", ":"))

domains = ["bleepingcomputer.example", "securityweek.example", "theregister.example",
           "reddit.example", "mastodon.example", "github.example"]
board_items = []
for i in range(board_count):
    reports = []
    for r in range(3):
        reports.append({"source": ["news", "reddit", "mastodon"][r],
                        "title": "%s (%d)" % (title(i), r + 1),
                        "url": "https://%s/news/%s-%d" % (domains[(i + r) % 6], cve(i).lower(), r),
                        "published_at": (as_of - datetime.timedelta(hours=r + 1)).strftime("%Y-%m-%d %H:%M:%S"),
                        "id": "rep-%d-%d" % (i, r)})
    board_items.append({"cve_id": cve(i), "title": title(i), "heat": 3000 - i % 3000,
                        "reports_today": 3, "sources_today": 3, "social_posts_today": i % 50,
                        "link_count_today": i % 9, "hot_topic": i % 13 == 0,
                        "severity": severities[i % 5].upper(), "threat_score": i % 100,
                        "epss": round((i % 1000) / 1000, 3), "in_kev": i % 11 == 0,
                        "code_count": i % 4, "domains": [domains[(i + r) % 6] for r in range(3)],
                        "last_seen": stamp(as_of - datetime.timedelta(minutes=20)), "reports": reports,
                        "cvss": round(4.0 + (i % 60) / 10, 1)})
board = {"as_of": stamp(as_of), "day": as_of.strftime("%Y-%m-%d"), "items": board_items}
payload = json.dumps(board, separators=(",", ":")).replace("</", "<\\/")
with open(out + "/home.html", "w") as f:
    f.write("<!doctype html>\n<html><head><title>vexlo</title></head><body>\n"
            '<script type="application/json" id="hot-payload" data-version="3">' + payload +
            "</script>\n</body></html>\n")
