# applet-host end to end on TetraPlaneMono8 and the simulated board: every command, and a
# configuration that one run of the program saves and a second run loads. A script rather than a
# test program, so that the host program runs without a shell and under the same emulator as on
# the Windows flavour.
#
#   cmake -DHOST=<applet-host> -DEMULATOR=<loader or empty> -DXMLLINT=<xmllint or empty>
#         -DWORK_DIR=<scratch folder> -DICON=<the applet's icon file> -P HostCommandsTest.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
get_filename_component(outputDir "${HOST}" DIRECTORY)

# Runs the program on TetraPlaneMono8 in the scratch folder; sets <prefix>_out, <prefix>_err and
# <prefix>_rc. Line ends of the Windows text-mode stream are left as they are.
function(run_host prefix)
  execute_process(COMMAND ${EMULATOR} "${HOST}" TetraPlaneMono8 ${ARGN}
    WORKING_DIRECTORY "${WORK_DIR}"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${prefix}_out "${out}" PARENT_SCOPE)
  set(${prefix}_err "${err}" PARENT_SCOPE)
  set(${prefix}_rc "${rc}" PARENT_SCOPE)
endfunction()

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

# Run 1 changes values of three ports and saves them; run 2 loads the file into a fresh instance.
expect_lines("save" 0
  "set FG_WIDTH@1=2048|ok"
  "set FG_PROCESSING_GAIN@2=1.5|ok"
  "set FG_TIMEOUT@3=777|ok"
  "save run.dcf|ok")
expect_lines("load in a second run" 0
  "load run.dcf|ok"
  "get FG_WIDTH@1|FG_WIDTH@1 = 2048"
  "get FG_PROCESSING_GAIN@2|FG_PROCESSING_GAIN@2 = 1.5"
  "get FG_TIMEOUT@3|FG_TIMEOUT@3 = 777"
  "get FG_WIDTH@0|FG_WIDTH@0 = 1024")

# Texts, results, a 32-bit value cell and the byte counts of the binary records (our own icon
# and design image, so their files' sizes).
file(SIZE "${ICON}" iconBytes)
file(SIZE "${outputDir}/TetraPlaneMono8.hap" designBytes)
expect_lines("info and describe" 0
  "info 4176|info 4176 = TetraPlaneMono8"
  "info 1043|info 1043 = e9189a29-4e24-44e1-9258-7486ddc47727"
  "info 1044|info 1044 = "
  "info 1792|info 1792 = 4"
  "info 2304|info 2304 = 0"
  "info 4656@2|info 4656@2 = 2"
  "info 4704@3.0|info 4704@3.0 = 2"
  "info 1041|info 1041 = ${iconBytes}"
  "info 1042|info 1042 = ${designBytes}"
  "describe FG_TIMEOUT|describe FG_TIMEOUT = Internal framegrabber image timeout. This is independend of the runtime timeout value.")

expect_lines("failing commands answer their codes and the others still run" 1
  "info 4656@2.1|error -2070"
  "info 9999|error -2130"
  "info 4176@x|error -2070"
  "describe NO_SUCH_PARAMETER|error -2070"
  "xml 4|error -2070"
  "load missing.dcf|error -2076"
  "save missing-folder/run.dcf|error -5001"
  "xml 0 missing-folder/port0.xml|error -5001"
  "count|93")
expect_contains("unwritable xml file" "${last_err}" "cannot write missing-folder/port0.xml")

# The same port's document to a file and to standard output, where nothing else is printed for
# it and the command word after it is not taken as its file.
run_host(xml xml 1 port1.xml xml 1 count)
file(READ "${WORK_DIR}/port1.xml" document)
if(NOT xml_out STREQUAL "ok\n${document}93\n" AND NOT xml_out STREQUAL "ok\r\n${document}93\r\n")
  message(SEND_ERROR "xml: standard output is not the document between the lines ok and 93:\n${xml_out}")
endif()
expect("xml: exit code" "${xml_rc}" 0)
set(documentHead "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n<RegisterDescription\nModelName=\"TetraPlaneMono8\"\n")
string(FIND "${document}" "${documentHead}" headAt)
expect("xml: document starts with the declaration and the root element" "${headAt}" 0)
string(LENGTH "${document}" documentLength)
set(rootEnd "</RegisterDescription>\n")
string(LENGTH "${rootEnd}" rootEndLength)
math(EXPR tailAt "${documentLength} - ${rootEndLength}")
string(SUBSTRING "${document}" ${tailAt} -1 tail)
expect("xml: document ends with the root element's end" "${tail}" "${rootEnd}")
if(XMLLINT)
  execute_process(COMMAND "${XMLLINT}" --noout "${WORK_DIR}/port1.xml"
    RESULT_VARIABLE lintRc ERROR_VARIABLE lintErr)
  expect("xml: xmllint ${lintErr}" "${lintRc}" 0)
endif()

# Bad usage runs nothing: no output, the usage on standard error, exit code 2. Cases as
# "WORDS|PROBLEM".
foreach(case IN ITEMS "count frobnicate|unknown command: frobnicate" "count xml|xml needs DMA [FILE]"
                      "info|info needs CODE" "count --env|--env needs a value")
  string(REPLACE "|" ";" case "${case}")
  list(POP_BACK case problem)
  string(REPLACE " " ";" words "${case}")
  run_host(usage ${words})
  expect("usage ${case}: output" "${usage_out}" "")
  expect("usage ${case}: exit code" "${usage_rc}" 2)
  expect_contains("usage ${case}" "${usage_err}" "${problem}")
  expect_contains("usage ${case}" "${usage_err}" "usage: applet-host APPLET")
endforeach()
