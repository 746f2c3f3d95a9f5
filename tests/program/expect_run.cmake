# Runs PROGRAM with ARGS and fails unless it exits with EXIT and its output, standard error after standard output,
# matches OUTPUT. The program gets the data folder DATA, made anew: it takes the folder's lock before it looks for a
# display, so a run on the player's own folder would meet the game the player is running, or another of these runs.
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(ENV{XDG_DATA_HOME} "${DATA}")
execute_process(COMMAND "${PROGRAM}" ${arguments} RESULT_VARIABLE exit OUTPUT_VARIABLE printed ERROR_VARIABLE logged
                TIMEOUT 60)
file(REMOVE_RECURSE "${DATA}")
set(output "${printed}${logged}")
if(NOT exit STREQUAL EXIT)
  message(FATAL_ERROR "Exited with ${exit}, not ${EXIT}:\n${output}")
endif()
if(NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "The output does not match \"${OUTPUT}\":\n${output}")
endif()
