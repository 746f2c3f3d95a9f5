# Runs PROGRAM with ARGS and fails unless it exits with EXIT and its output, standard error after standard output,
# matches OUTPUT. The program gets HOME, made anew, as its home, with its data folder and, unless RUNTIME is "none",
# its runtime folder inside: it takes the data folder's lock before it looks for a display, so a run on the player's
# own folder would meet the game the player is running, or another of these runs.
separate_arguments(arguments UNIX_COMMAND "${ARGS}")
file(REMOVE_RECURSE "${HOME}")
file(MAKE_DIRECTORY "${HOME}/data")
set(ENV{HOME} "${HOME}")
set(ENV{XDG_DATA_HOME} "${HOME}/data")
if(RUNTIME STREQUAL "none")
  unset(ENV{XDG_RUNTIME_DIR})
else()
  file(MAKE_DIRECTORY "${HOME}/run")
  file(CHMOD "${HOME}/run" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(ENV{XDG_RUNTIME_DIR} "${HOME}/run")
endif()
# A bound for a run that hangs, far above what these take on a machine that leaves the test a fifth of a core, as the
# waits of the program's other tests are.
execute_process(COMMAND "${PROGRAM}" ${arguments} RESULT_VARIABLE exit OUTPUT_VARIABLE printed ERROR_VARIABLE logged
                TIMEOUT 240)
file(REMOVE_RECURSE "${HOME}")
set(output "${printed}${logged}")
if(NOT exit STREQUAL EXIT)
  message(FATAL_ERROR "Exited with ${exit}, not ${EXIT}:\n${output}")
endif()
if(NOT output MATCHES "${OUTPUT}")
  message(FATAL_ERROR "The output does not match \"${OUTPUT}\":\n${output}")
endif()
