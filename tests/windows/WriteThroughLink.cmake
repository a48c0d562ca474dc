cmake_minimum_required(VERSION 3.25)
# Writes settings through a symbolic link with the C host HOST and LIBRARY (under
# EMULATOR when given), in a fresh WORK_DIR: the link stays the same link, and the
# file it leads to, in another folder, holds the settings and nothing is left beside
# either of them.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/real ${WORK_DIR}/links)
file(WRITE ${WORK_DIR}/real/s.xml "old")
file(CREATE_LINK ../real/s.xml ${WORK_DIR}/links/s.xml SYMBOLIC)

execute_process(COMMAND ${EMULATOR} ${HOST} ${LIBRARY} --write links/s.xml
    WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "the write through the link failed: ${failed}")
endif()

if(NOT IS_SYMLINK ${WORK_DIR}/links/s.xml)
    message(FATAL_ERROR "the link was replaced by a file")
endif()
file(READ_SYMLINK ${WORK_DIR}/links/s.xml text)
if(NOT text STREQUAL "../real/s.xml")
    message(FATAL_ERROR "the link leads elsewhere now: ${text}")
endif()
file(READ ${WORK_DIR}/real/s.xml contents)
string(FIND "${contents}" "<KBD cm=\"ALT\">2</KBD>" found)
if(found EQUAL -1)
    message(FATAL_ERROR "the linked file does not hold the settings:\n${contents}")
endif()
foreach(folder real links)
    file(GLOB entries RELATIVE ${WORK_DIR}/${folder} ${WORK_DIR}/${folder}/*)
    if(NOT entries STREQUAL "s.xml")
        message(FATAL_ERROR "${folder}/ holds ${entries}")
    endif()
endforeach()
