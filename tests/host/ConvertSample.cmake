# Runs the example program on the sample PDU and back, comparing both results
# byte for byte with the shipped files. EMULATOR, when set, runs the program
# (Wine for a Windows build).
execute_process(COMMAND ${EMULATOR} ${CONV} pdu2xml ${SAMPLES}/close-response.pdu ${OUT}/sample.xml
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pdu2xml failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/sample.xml
                        ${SAMPLES}/close-response.xml RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the XML differs from close-response.xml")
endif()
execute_process(COMMAND ${EMULATOR} ${CONV} xml2pdu ${SAMPLES}/close-response.xml ${OUT}/sample.pdu
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "xml2pdu failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/sample.pdu
                        ${SAMPLES}/close-response.pdu RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the PDU differs from close-response.pdu")
endif()
