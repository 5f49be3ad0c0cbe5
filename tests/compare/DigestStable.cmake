# Runs lortex_digest twice on the library of this build and demands the same
# output: a result or status byte that depends on uninitialised memory, on
# addresses or on anything else that differs between runs shows up here. A
# few mutants per seed and blocks up to 100 KB keep it quick under a
# sanitizer. The two runs fill fresh heap memory with different bytes (glibc's
# MALLOC_PERTURB_, AddressSanitizer's malloc_fill_byte).
set(asan_options "$ENV{ASAN_OPTIONS}")
if(asan_options)
  string(APPEND asan_options ":")
endif()
foreach(fill 165 90)
  set(ENV{MALLOC_PERTURB_} ${fill})
  set(ENV{ASAN_OPTIONS} "${asan_options}malloc_fill_byte=${fill}:max_malloc_fill_size=65536")
  execute_process(COMMAND ${DIGEST} ${LIBRARY} --count 20 --block-limit 100000
                  OUTPUT_FILE ${OUT}/digest-${fill}.txt RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lortex_digest failed: ${status}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/digest-165.txt ${OUT}/digest-90.txt
                RESULT_VARIABLE differ)
if(differ)
  execute_process(COMMAND diff ${OUT}/digest-165.txt ${OUT}/digest-90.txt OUTPUT_VARIABLE lines)
  string(SUBSTRING "${lines}" 0 3000 lines)
  message(FATAL_ERROR "two runs of lortex_digest differ:\n${lines}")
endif()
