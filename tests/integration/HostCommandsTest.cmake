# applet-host end to end on one applet and the simulated board: every command, and a
# configuration that one run of the program saves and a second run loads. A script rather than a
# test program, so that the host program runs without a shell and under the same emulator as on
# the Windows flavour.
#
#   cmake -DHOST=<applet-host> -DEMULATOR=<loader or empty> -DXMLLINT=<xmllint or empty>
#         -DWORK_DIR=<scratch folder> -DAPPLET=<applet name> -DICON=<the applet's icon file>
#         -DSAVED=<NAME@DMA=VALUE;...> -DUNSAVED=<NAME@DMA=VALUE;...> -DCOUNT=<parameter count>
#         -DINFO=<REQUEST=ANSWER;...> [-DPORTS=<port;...>] [-DTEXT=<text parameter>]
#         [-DDOUBLE=<floating-point parameter>] -P HostCommandsTest.cmake
#
# The applet's own expectations: SAVED are values that the first run sets and saves and the second
# run loads and reads back, each as the command writes it and the program prints it; UNSAVED are
# values that the second run reads where the first changed nothing; COUNT is the parameter count;
# INFO are the applet's own Info answers beside those every applet gives; PORTS are the applet's
# DMA indices (four ports unless given); TEXT and DOUBLE name a text and a floating-point parameter
# of the applet, if it has one.

if(NOT DEFINED PORTS OR PORTS STREQUAL "")
  set(PORTS 0 1 2 3)
endif()
list(LENGTH PORTS portCount)
list(GET PORTS -1 lastPort)

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(outputDir "${HOST}" DIRECTORY)

# The applets' file suffix: the host program of the Windows flavour is a Windows program.
if(HOST MATCHES "\\.exe$")
  set(librarySuffix .dll)
else()
  set(librarySuffix .so)
endif()

# Runs the program with the arguments in the scratch folder; sets <prefix>_out, <prefix>_err and
# <prefix>_rc. Line ends of the Windows text-mode stream are left as they are.
function(run_program prefix)
  execute_process(COMMAND ${EMULATOR} "${HOST}" ${ARGN}
    WORKING_DIRECTORY "${WORK_DIR}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
endfunction()

# Runs the program on the applet; a macro, so that the results land where run_host was called.
macro(run_host prefix)
  run_program(${prefix} "${APPLET}" ${ARGN})
endmacro()

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}: expected\n[${expected}]\nbut got\n[${actual}]")
  endif()
endfunction()

function(expect_contains what text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${what}: [${part}] not found in\n[${text}]")
  endif()
endfunction()

# Runs one program with the commands of every case, "WORDS|LINE": the command's words separated by
# blanks and the line it prints. The whole standard output must be these lines.
function(expect_lines what expectedRc)
  set(commands "")
  set(expected "")
  foreach(case IN LISTS ARGN)
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} words)
    math(EXPR lineAt "${bar} + 1")
    string(SUBSTRING "${case}" ${lineAt} -1 line)
    string(REPLACE " " ";" words "${words}")
    list(APPEND commands ${words})
    string(APPEND expected "${line}\n")
  endforeach()
  run_host(run ${commands})
  string(REPLACE "\r\n" "\n" out "${run_out}")
  expect("${what}: output" "${out}" "${expected}")
  expect("${what}: exit code" "${run_rc}" "${expectedRc}")
  set(last_err "${run_err}" PARENT_SCOPE)
endfunction()

# Splits "KEY=VALUE" at its first "=" into KEY and VALUE (which may hold "=" itself).
function(split_at_equals pair keyVariable valueVariable)
  string(FIND "${pair}" "=" equals)
  string(SUBSTRING "${pair}" 0 ${equals} key)
  math(EXPR valueAt "${equals} + 1")
  string(SUBSTRING "${pair}" ${valueAt} -1 value)
  set(${keyVariable} "${key}" PARENT_SCOPE)
  set(${valueVariable} "${value}" PARENT_SCOPE)
endfunction()

# Run 1 changes values of several ports and saves them; run 2 loads the file into a fresh instance,
# which then holds no error, and reads them back.
set(setCases "")
foreach(value IN LISTS SAVED)
  list(APPEND setCases "set ${value}|ok")
endforeach()
set(getCases "")
foreach(value IN LISTS SAVED UNSAVED)
  split_at_equals("${value}" target text)
  list(APPEND getCases "get ${target}|${target} = ${text}")
endforeach()
expect_lines("save" 0 ${setCases} "save run.dcf|ok")
expect_lines("load in a second run" 0 "load run.dcf|ok" "lasterror|lasterror = 0" ${getCases})

# Texts, results, a 32-bit value cell and the byte counts of the binary records (our own icon
# and design image, so their files' sizes), then the applet's own answers.
file(SIZE "${ICON}" iconBytes)
file(SIZE "${outputDir}/${APPLET}.hap" designBytes)
set(ownInfoCases "")
foreach(answer IN LISTS INFO)
  split_at_equals("${answer}" request text)
  list(APPEND ownInfoCases "info ${request}|info ${request} = ${text}")
endforeach()
expect_lines("info and describe" 0
  "info 4176|info 4176 = ${APPLET}"
  "info 1044|info 1044 = "
  "info 1792|info 1792 = ${portCount}"
  "info 2304|info 2304 = 0"
  "info 4656@${lastPort}|info 4656@${lastPort} = ${lastPort}"
  "info 1041|info 1041 = ${iconBytes}"
  "info 1042|info 1042 = ${designBytes}"
  ${ownInfoCases}
  "describe FG_TIMEOUT|describe FG_TIMEOUT = Internal framegrabber image timeout. This is independend of the runtime timeout value.")

# Every applet's identifier is a GUID in lower-case 8-4-4-4-12 form.
run_host(identifier info 1043)
set(hex "[0-9a-f]")
string(REPEAT "${hex}" 4 hex4)
if(NOT identifier_out MATCHES "^info 1043 = ${hex4}${hex4}-${hex4}-${hex4}-${hex4}-${hex4}${hex4}${hex4}\r?\n$")
  message(SEND_ERROR "info 1043: not a GUID in lower-case 8-4-4-4-12 form:\n[${identifier_out}]")
endif()

# What the applet or the runtime answers is "error CODE: " and what the code means; what the host
# refuses itself, passing nothing on, is "error: " and why.
set(invalidParameter "error -2070: invalid parameter: an id or DMA index the applet does not have, or no value")
set(fileAccessFailed "error -5001: the file could not be read or written")
expect_lines("failing commands answer their codes and the others still run" 1
  "info 4656@${lastPort}.1|${invalidParameter}"
  "info 9999|error -2130: not supported"
  "info 4176@x|error: info takes CODE[@INDEX[.SUBINDEX]], not '4176@x'"
  "set FG_WIDTH@0=12x|error: FG_WIDTH@0 takes an unsigned 32-bit number, not '12x'"
  "set FG_WIDTH=-1|error: FG_WIDTH@0 takes an unsigned 32-bit number, not '-1'"
  "get FG_WIDTH@x|error: FG_WIDTH@x: the DMA index is an unsigned 32-bit number, not 'x'"
  "set FG_WIDTH|error: set takes NAME[@DMA]=VALUE, not 'FG_WIDTH'"
  "xml x|error: xml takes a DMA index, an unsigned 32-bit number, not 'x'"
  "describe NO_SUCH_PARAMETER|${invalidParameter}"
  "get 99999@${lastPort}|${invalidParameter}"
  "xml ${portCount}|${invalidParameter}"
  "load missing.dcf|error -2076: the file could not be opened"
  "save missing-folder/run.dcf|${fileAccessFailed}"
  "xml 0 missing-folder/port0.xml|${fileAccessFailed}"
  "count|${COUNT}")
expect_contains("unwritable xml file" "${last_err}" "cannot write missing-folder/port0.xml")
string(FIND "${last_err}" "has no DMA index" lackedAt)
expect("an unknown id on a port the applet has blames no DMA index" "${lackedAt}" -1)

# The first DMA index the applet lacks: its parameters take the form they have on every port, so
# the applet itself answers, and the host names the index. The runtime's own parameters go on to
# the runtime there, which has four ports.
set(lacked ${portCount})
set(lackedCases "get FG_TIMEOUT@${lacked}|${invalidParameter}")
set(lackedDiagnostics "FG_TIMEOUT@${lacked}: ${APPLET} has no DMA index ${lacked}")
if(NOT DOUBLE STREQUAL "")
  list(APPEND lackedCases "set ${DOUBLE}@${lacked}=2.5|${invalidParameter}"
                          "get ${DOUBLE}@${lacked}|${invalidParameter}")
  list(APPEND lackedDiagnostics "${DOUBLE}@${lacked}: ${APPLET} has no DMA index ${lacked}")
endif()
if(portCount LESS 4)
  list(APPEND lackedCases "set 2000600@${lacked}=55|ok" "get 2000600@${lacked}|2000600@${lacked} = 55")
else()
  list(APPEND lackedCases "get 2000600@${lacked}|error -3005: the simulated board: DMA index or port outside 0 to 3")
endif()
expect_lines("a DMA index the applet lacks" 1 ${lackedCases})
foreach(diagnostic IN LISTS lackedDiagnostics)
  expect_contains("a DMA index the applet lacks" "${last_err}" "applet-host: ${diagnostic}")
endforeach()

# Flags reach Std_entry, the largest unsigned 32-bit number too: bit 0 skips the default set, so the
# runtime keeps its own timeout.
expect_lines("flags" 0 "--flags 4294967295 get 2000600@0|2000600@0 = 10")

# An instance that cannot be created prints the code of Std_entry: the scratch folder holds no
# design file to load in place of the embedded image.
expect_lines("creation without a design" 1
  "--env __VELQ_FORCE_EXTERNAL_HAP= count|error -100: initialisation failed: no design image, or the runtime opened no handle")

# A text of any length reaches the applet, which refuses one of 1024 bytes or more itself.
if(NOT TEXT STREQUAL "")
  string(REPEAT "p" 1024 longText)
  expect_lines("a text the applet refuses" 1 "set ${TEXT}@0=${longText}|error -6000: the value is out of range")
endif()

# Every port's document to a file, and one of them to standard output as well, where nothing else
# is printed for it and the command word after it is not taken as its file.
set(xmlCommands "")
foreach(port IN LISTS PORTS)
  list(APPEND xmlCommands xml ${port} port${port}.xml)
endforeach()
run_host(xml ${xmlCommands} xml 1 count)
expect("xml: exit code" "${xml_rc}" 0)
file(READ "${WORK_DIR}/port1.xml" document)
set(outputMatches FALSE)
foreach(lineEnd "\n" "\r\n")
  string(REPEAT "ok${lineEnd}" ${portCount} fileLines)
  if(xml_out STREQUAL "${fileLines}${document}${COUNT}${lineEnd}")
    set(outputMatches TRUE)
  endif()
endforeach()
if(NOT outputMatches)
  message(SEND_ERROR "xml: standard output is not the lines ok, port 1's document and ${COUNT}:\n${xml_out}")
endif()
set(documentHead "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n<RegisterDescription\nModelName=\"${APPLET}\"\n")
set(rootEnd "</RegisterDescription>\n")
string(LENGTH "${rootEnd}" rootEndLength)
foreach(port IN LISTS PORTS)
  file(READ "${WORK_DIR}/port${port}.xml" document)
  string(FIND "${document}" "${documentHead}" headAt)
  expect("xml ${port}: document starts with the declaration and the root element" "${headAt}" 0)
  string(LENGTH "${document}" documentLength)
  math(EXPR tailAt "${documentLength} - ${rootEndLength}")
  if(tailAt LESS 0)
    set(tailAt 0)
  endif()
  string(SUBSTRING "${document}" ${tailAt} -1 tail)
  expect("xml ${port}: document ends with the root element's end" "${tail}" "${rootEnd}")
  if(XMLLINT)
    execute_process(COMMAND "${XMLLINT}" --noout "${WORK_DIR}/port${port}.xml"
      RESULT_VARIABLE lintRc ERROR_VARIABLE lintErr)
    expect("xml ${port}: xmllint ${lintErr}" "${lintRc}" 0)
  endif()
endforeach()

# The applet's file name, suffix included, is found beside the program as well.
run_program(suffixed "${APPLET}${librarySuffix}" count)
string(REPLACE "\r\n" "\n" suffixedOut "${suffixed_out}")
expect("${APPLET}${librarySuffix}: output" "${suffixedOut}" "${COUNT}\n")
expect("${APPLET}${librarySuffix}: exit code" "${suffixed_rc}" 0)

# A library that does not load runs nothing: the host names the file it tried and the system's
# reason, and exits with 1. Cases as "APPLET|FILE TRIED": a name with no file beside the program,
# and a file that is no library.
file(WRITE "${WORK_DIR}/not-a-library${librarySuffix}" "not a library\n")
foreach(case IN ITEMS "NoSuchApplet|/NoSuchApplet${librarySuffix}"
                      "./not-a-library${librarySuffix}|./not-a-library${librarySuffix}")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 applet)
  list(GET case 1 fileTried)
  run_program(unloadable "${applet}" count)
  expect("${applet}: output" "${unloadable_out}" "")
  expect("${applet}: exit code" "${unloadable_rc}" 1)
  string(REPLACE "." "\\." fileTriedPattern "${fileTried}")
  if(NOT unloadable_err MATCHES "applet-host: cannot load [^\r\n]*${fileTriedPattern}: [^\r\n]+")
    message(SEND_ERROR "${applet}: no line 'cannot load ${fileTried}: REASON' in\n[${unloadable_err}]")
  endif()
endforeach()

# Bad usage runs nothing: no output, the usage on standard error, exit code 2. Cases as
# "WORDS|PROBLEM".
foreach(case IN ITEMS "|no command given" "--flags 1 --env NAME=VALUE|no command given"
                      "count frobnicate|unknown command: frobnicate" "count xml|xml needs DMA [FILE]"
                      "info|info needs CODE" "count --env|--env needs a value"
                      "--flags x count|--flags takes an unsigned number, not 'x'"
                      "count --flags 1x|--flags takes an unsigned number, not '1x'"
                      "--flags -1 count|--flags takes an unsigned number, not '-1'"
                      "--flags 4294967296 count|--flags takes an unsigned number, not '4294967296'")
  string(REPLACE "|" ";" case "${case}")
  list(POP_BACK case problem)
  string(REPLACE " " ";" words "${case}")
  run_host(usage ${words})
  expect("usage ${case}: output" "${usage_out}" "")
  expect("usage ${case}: exit code" "${usage_rc}" 2)
  expect_contains("usage ${case}" "${usage_err}" "${problem}")
  expect_contains("usage ${case}" "${usage_err}" "usage: applet-host APPLET")
endforeach()

# An option, or any word that begins with a dash, in the applet's place runs nothing either, and
# the problem names the order.
foreach(option IN ITEMS "--flags;1" "--env;NAME=VALUE" "--flags=1" "-x")
  run_program(optionFirst ${option} "${APPLET}" count)
  expect("${option} first: output" "${optionFirst_out}" "")
  expect("${option} first: exit code" "${optionFirst_rc}" 2)
  list(GET option 0 word)
  expect_contains("${option} first" "${optionFirst_err}"
                  "${word} stands before the applet: the applet's name comes first and the options after it")
endforeach()

# --help or -h anywhere prints the usage on standard output and runs nothing, with exit code 0.
foreach(case IN ITEMS "--help" "-h" "--help;count" "${APPLET};--help" "${APPLET};count;-h"
                      "${APPLET};set;FG_WIDTH=64;save;help.dcf;--help")
  run_program(help ${case})
  expect("${case}: exit code" "${help_rc}" 0)
  expect("${case}: standard error" "${help_err}" "")
  expect_contains("${case}" "${help_out}" "usage: applet-host APPLET")
  expect_contains("${case}" "${help_out}" "--help or -h anywhere prints this text and runs nothing.")
  if(EXISTS "${WORK_DIR}/help.dcf")
    message(SEND_ERROR "${case}: a command ran")
  endif()
endforeach()
