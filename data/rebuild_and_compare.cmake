# Makes a company file from DESCRIPTION with TOOL into REBUILT and fails
# unless it equals SHIPPED byte for byte.
execute_process(COMMAND ${TOOL} make-market ${DESCRIPTION} ${REBUILT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "make-market failed on ${DESCRIPTION}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SHIPPED} ${REBUILT} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${SHIPPED} is not what ${DESCRIPTION} makes; rebuild it with "
                      "'taviro-tool make-market ${DESCRIPTION} ${SHIPPED}'")
endif()
message(STATUS "${SHIPPED} matches ${DESCRIPTION}")
