# Runs PROGRAM with ARGS and fails unless it exits with EXIT and its output, standard error after standard output,
# matches OUTPUT.
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
execute_process(COMMAND "${PROGRAM}" ${arguments} RESULT_VARIABLE exit OUTPUT_VARIABLE printed ERROR_VARIABLE logged
                TIMEOUT 60)
set(output "${printed}${logged}")
if(NOT exit STREQUAL EXIT)
  message(FATAL_ERROR "Exited with ${exit}, not ${EXIT}:\n${output}")
endif()
if(NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "The output does not match \"${OUTPUT}\":\n${output}")
endif()
