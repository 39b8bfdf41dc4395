# Runs mirlox-explore on one episode, then replays its shortest solution in the headless game from a fresh
# data folder: the episode must end up finished in the progress record.
#   cmake -DEXPLORER=... -DGAME=... -DEPISODE=N -DWORK=folder -P explore_episode.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
set(solution ${WORK}/ep${EPISODE}.play)
execute_process(COMMAND ${EXPLORER} --episode ${EPISODE} --solution ${solution}
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE errors)
message("${report}${errors}")
if(report MATCHES "nothing to explore")
    message("episode ${EPISODE} has no rules yet: nothing to check")
    return()
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "episode ${EPISODE}: the explorer exits with ${status}")
endif()
if(report MATCHES "fault: ")
    message(FATAL_ERROR "episode ${EPISODE}: the explorer reports faults")
endif()

execute_process(COMMAND ${GAME} --headless --data-dir ${WORK}/data --seed 1 --script ${solution}
    RESULT_VARIABLE status OUTPUT_VARIABLE played ERROR_VARIABLE errors TIMEOUT 600)
if(NOT status EQUAL 0 OR errors MATCHES "error:")
    message(FATAL_ERROR "episode ${EPISODE}: the solution does not replay (${status}):\n${errors}")
endif()
file(READ ${WORK}/data/mirloxvenda3.json record)
math(EXPR index "${EPISODE} - 1")
string(JSON finished ERROR_VARIABLE missing GET "${record}" savedObject episodes ${index} finished)
if(NOT finished)
    message(FATAL_ERROR "episode ${EPISODE}: the solution does not finish it (finished: ${finished} ${missing})")
endif()
message("episode ${EPISODE}: its solution finishes it in the headless game")
