# Run by `cmake --install` (and by cpack): writes the files that start the installed program by
# its absolute path, the desktop entry and the D-Bus service, for the prefix actually installed
# to (`--prefix P` must point them at P/bin, not at the configured prefix). GIO drops an entry
# whose TryExec is a bare name not on PATH, and the bus runs no bare names at all.
#
# Expects VEXLO_RESOURCES, VEXLO_STAGING (a folder of the build), VEXLO_BINDIR and VEXLO_DATADIR
# (relative to the prefix) from the install rule. The files are written into the build first and
# then installed, so they are listed in install_manifest.txt like every other file. A plain
# install also refreshes the prefix's mimeinfo.cache so `gio mime` finds the scheme handler; a
# staged one (DESTDIR, as packaging does) leaves that to the system.

set(vexlo_binary "${CMAKE_INSTALL_PREFIX}/${VEXLO_BINDIR}/vexlo")
set(vexlo_root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

# One argument of an Exec line: quoted only when it holds a character the line would split or
# expand, with the four characters quoting leaves special escaped.
function(vexlo_exec_argument path out)
  if(path MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REPLACE "\\" "\\\\" path "${path}")
    string(REPLACE "\"" "\\\"" path "${path}")
    string(REPLACE "`" "\\`" path "${path}")
    string(REPLACE "$" "\\$" path "${path}")
    set(path "\"${path}\"")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# Installs to two prefixes at once (tests do) must not share a staged file.
string(MD5 vexlo_root_key "${vexlo_root}")
set(vexlo_staged "${VEXLO_STAGING}/${vexlo_root_key}")

function(vexlo_stage_launcher template name exec tryexec)
  file(READ "${template}" text)
  string(REPLACE "@VEXLO_EXEC@" "${exec}" text "${text}")
  string(REPLACE "@VEXLO_TRYEXEC@" "${tryexec}" text "${text}")
  file(WRITE "${vexlo_staged}/${name}" "${text}")
endfunction()

vexlo_exec_argument("${vexlo_binary}" vexlo_exec)

# The desktop entry's values are strings, which escape a backslash once more; a literal % in an
# Exec line is written %%.
string(REPLACE "%" "%%" vexlo_desktop_exec "${vexlo_exec}")
string(REPLACE "\\" "\\\\" vexlo_desktop_exec "${vexlo_desktop_exec}")
string(REPLACE "\\" "\\\\" vexlo_desktop_tryexec "${vexlo_binary}")
vexlo_stage_launcher("${VEXLO_RESOURCES}/io.vexlo.Vexlo.desktop.in" io.vexlo.Vexlo.desktop
                     "${vexlo_desktop_exec}" "${vexlo_desktop_tryexec}")
vexlo_stage_launcher("${VEXLO_RESOURCES}/io.vexlo.Vexlo.service.in" io.vexlo.Vexlo.service "${vexlo_exec}" "")
# A unit's command line quotes like C and reads % and $ as its own specifiers.
set(vexlo_unit_exec "${vexlo_binary}")
if(vexlo_unit_exec MATCHES "[ \t\"'\\%$]")
  string(REPLACE "\\" "\\\\" vexlo_unit_exec "${vexlo_unit_exec}")
  string(REPLACE "\"" "\\\"" vexlo_unit_exec "${vexlo_unit_exec}")
  set(vexlo_unit_exec "\"${vexlo_unit_exec}\"")
endif()
string(REPLACE "%" "%%" vexlo_unit_exec "${vexlo_unit_exec}")
string(REPLACE "$" "$$" vexlo_unit_exec "${vexlo_unit_exec}")
file(READ "${VEXLO_RESOURCES}/dbus-io.vexlo.Vexlo.service.in" vexlo_unit)
string(REPLACE "@VEXLO_UNIT_EXEC@" "${vexlo_unit_exec}" vexlo_unit "${vexlo_unit}")
file(WRITE "${vexlo_staged}/dbus-io.vexlo.Vexlo.service" "${vexlo_unit}")
file(READ "${VEXLO_RESOURCES}/vexlo-check.service.in" vexlo_unit)
string(REPLACE "@VEXLO_UNIT_EXEC@" "${vexlo_unit_exec}" vexlo_unit "${vexlo_unit}")
file(WRITE "${vexlo_staged}/vexlo-check.service" "${vexlo_unit}")
# Here, not in a function: file(INSTALL) lists what it installs in a variable of this scope.
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VEXLO_DATADIR}/applications" TYPE FILE
     FILES "${vexlo_staged}/io.vexlo.Vexlo.desktop")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VEXLO_DATADIR}/dbus-1/services" TYPE FILE
     FILES "${vexlo_staged}/io.vexlo.Vexlo.service")
# User units live under lib/ of the prefix (/usr/lib/systemd/user for the package), never in a
# user's home, so nothing of them outlives the package.
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/lib/systemd/user" TYPE FILE
     FILES "${vexlo_staged}/dbus-io.vexlo.Vexlo.service" "${vexlo_staged}/vexlo-check.service"
           "${VEXLO_RESOURCES}/vexlo-check.timer")

if("$ENV{DESTDIR}" STREQUAL "")
  find_program(vexlo_update_desktop_database update-desktop-database)
  if(vexlo_update_desktop_database)
    message(STATUS "Updating: ${vexlo_root}/${VEXLO_DATADIR}/applications/mimeinfo.cache")
    execute_process(COMMAND "${vexlo_update_desktop_database}" "${vexlo_root}/${VEXLO_DATADIR}/applications"
                    RESULT_VARIABLE vexlo_result)
    if(NOT vexlo_result EQUAL 0)
      message(WARNING "update-desktop-database failed; gio mime may not find the vexlo:// handler")
    endif()
  endif()
endif()
