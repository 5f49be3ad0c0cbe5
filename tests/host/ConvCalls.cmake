# Calls the example program as a user does and checks its exit code, what it
# prints and which files it leaves. EMULATOR, when set, runs the program (Wine
# for a Windows build). Off Windows it also writes to a device, and runs
# through a symlink and from a copy of the installed layout (bin/ and
# BIN_TO_LIB from it).
set(dir ${OUT}/lortexconv-calls)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir}/a-folder)
set(pdu ${SAMPLES}/close-response.pdu)
# file(READ) drops the CRs of the CR LF line ends.
file(READ ${SAMPLES}/close-response.xml xml)
string(REPLACE "\n" "\r\n" xml "${xml}")
# A list header of six and nothing after it.
file(WRITE ${dir}/cut.pdu "v")
string(REPLACE GroupNo GroupNumber text "${xml}")
file(WRITE ${dir}/unknown-tag.xml "${text}")
string(REPLACE 48053 48054 text "${xml}")
file(WRITE ${dir}/bad-crc-expected.xml "${text}")
file(WRITE ${dir}/kept.xml "an earlier output\n")
file(COPY_FILE ${pdu} ${dir}/-dash.pdu)

function(check_stream call name text expected)
  if((expected STREQUAL "" AND NOT text STREQUAL "") OR NOT text MATCHES "${expected}")
    message(SEND_ERROR "lortexconv ${call}: ${name} does not match '${expected}':\n${text}")
  endif()
endfunction()

# expect(CODE STDOUT STDERR ARGS...): runs the program with ARGS in ${dir};
# its exit code must be CODE and its standard output and error must match the
# regular expressions STDOUT and STDERR ("" for nothing printed).
function(expect code out err)
  execute_process(COMMAND ${EMULATOR} ${CONV} ${ARGN} WORKING_DIRECTORY ${dir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  string(REPLACE ";" " " call "${ARGN}")
  if(NOT rc STREQUAL code)
    message(SEND_ERROR "lortexconv ${call}: exit code ${rc}, not ${code}\n${stderr}")
  endif()
  check_stream("${call}" stdout "${stdout}" "${out}")
  check_stream("${call}" stderr "${stderr}" "${err}")
endfunction()

function(expect_same_file actual expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(SEND_ERROR "${actual} differs from ${expected}")
  endif()
endfunction()

set(usage "\nusage: lortexconv \\[--library PATH\\] pdu2xml\\|xml2pdu IN OUT\n")
# Help and version.
expect(0 "^usage: lortexconv .*\nExit status: 0 converted" "" --help)
expect(0 "^usage: lortexconv " "" -h)
expect(0 "^lortexconv \\(lortex\\) ${VERSION}\nlibrary: SML 3\\.0 \\(.+\\)\n$" "" --version)
# Wrong calls: the problem and the usage on standard error.
expect(2 "" "^lortexconv: expected a mode, IN and OUT${usage}")
expect(2 "" "^lortexconv: expected a mode, IN and OUT${usage}" pdu2xml ${pdu})
expect(2 "" "^lortexconv: unknown mode pdu2txt${usage}" pdu2txt ${pdu} out.xml)
expect(2 "" "^lortexconv: unknown option --frobnicate${usage}" --frobnicate pdu2xml ${pdu} out.xml)
expect(2 "" "^lortexconv: --library needs a path${usage}" pdu2xml ${pdu} out.xml --library)
expect(2 "" "^lortexconv: --version takes no operands${usage}" --version pdu2xml)
expect(2 "" "^lortexconv: unknown option -dash.pdu${usage}" pdu2xml -dash.pdu dash.xml)
# Files that cannot be read or written and a library that cannot be loaded.
expect(3 "" "^lortexconv: cannot read missing.pdu: No such file or directory\n$"
       pdu2xml missing.pdu out.xml)
expect(3 "" "^lortexconv: cannot write no-folder/out.xml: .+\n$" pdu2xml ${pdu} no-folder/out.xml)
expect(3 "" "^lortexconv: cannot write a-folder: .+\n$" pdu2xml ${pdu} a-folder)
expect(3 "" "^lortexconv: cannot load no-library: .+\n$" --library no-library pdu2xml ${pdu} out.xml)
# Failed conversions write nothing.
expect(1 "" "^lortexconv: decoding the PDU failed: Wrong encoding in pdu at byte index 1\n$"
       pdu2xml cut.pdu cut.xml)
set(unknown_tag "^lortexconv: reading the XML failed at character index 85: 'GroupNumber' unknown identifier\n$")
expect(1 "" "${unknown_tag}" xml2pdu unknown-tag.xml kept.xml)
expect(1 "" "${unknown_tag}" xml2pdu unknown-tag.xml -)
# A CRC mismatch writes the whole XML and warns.
expect(4 "" "^lortexconv: warning: CRC mismatch: CRC error in message 1; the XML is written\n$"
       pdu2xml ${CORPUS}/pdu/close-response-bad-crc.pdu bad-crc.xml)
# -- ends the options; - is standard output.
expect(0 "" "" pdu2xml -- -dash.pdu -dash.xml)
execute_process(COMMAND ${EMULATOR} ${CONV} pdu2xml ${pdu} - OUTPUT_FILE ${dir}/stdout.xml
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(SEND_ERROR "lortexconv pdu2xml ${pdu} -: exit code ${rc}")
endif()

expect_same_file(${dir}/-dash.xml ${SAMPLES}/close-response.xml)
expect_same_file(${dir}/stdout.xml ${SAMPLES}/close-response.xml)
expect_same_file(${dir}/bad-crc.xml ${dir}/bad-crc-expected.xml)
file(READ ${dir}/kept.xml kept)
if(NOT kept STREQUAL "an earlier output\n")
  message(SEND_ERROR "a failed conversion changed kept.xml: ${kept}")
endif()
file(GLOB left RELATIVE ${dir} ${dir}/*.xml ${dir}/.lortexconv-* ${dir}/*.tmp ${dir}/a-folder/*)
list(SORT left)
if(NOT left STREQUAL "-dash.xml;bad-crc-expected.xml;bad-crc.xml;kept.xml;stdout.xml;unknown-tag.xml")
  message(SEND_ERROR "files left after the calls: ${left}")
endif()

if(NOT WINDOWS)
  # A device is written in place, here through a link, which a replacement
  # would turn into a file.
  file(CREATE_LINK /dev/null ${dir}/null SYMBOLIC)
  expect(0 "" "" pdu2xml ${pdu} null)
  if(NOT IS_SYMLINK ${dir}/null)
    message(SEND_ERROR "writing to a link to /dev/null replaced the link")
  endif()

  # The library beside the program's real file, and beside an installed copy.
  file(REAL_PATH ${CONV} real)
  get_filename_component(real_dir ${real} DIRECTORY)
  file(REAL_PATH ${dir} tree)
  set(tree ${tree}/tree)
  file(MAKE_DIRECTORY ${dir}/link ${tree}/bin/${BIN_TO_LIB})
  file(CREATE_LINK ${CONV} ${dir}/link/lortexconv SYMBOLIC)
  file(COPY_FILE ${CONV} ${tree}/bin/lortexconv)
  file(COPY_FILE ${LIBRARY} ${tree}/bin/${BIN_TO_LIB}/liblortex.so.3)
  foreach(case "link/lortexconv|${real_dir}/liblortex.so.3"
               "tree/bin/lortexconv|${tree}/bin/${BIN_TO_LIB}/liblortex.so.3")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 CONV)
    list(GET case 1 library)
    execute_process(COMMAND ${dir}/${CONV} --version OUTPUT_VARIABLE stdout)
    string(FIND "${stdout}" "library: SML 3.0 (${library})" found)
    if(found EQUAL -1)
      message(SEND_ERROR "${CONV} does not load ${library}:\n${stdout}")
    endif()
    set(CONV ${dir}/${CONV})
    expect(0 "" "" pdu2xml ${pdu} converted.xml)
    expect_same_file(${dir}/converted.xml ${SAMPLES}/close-response.xml)
  endforeach()
endif()
