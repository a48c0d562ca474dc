# Builds the native zalmenu in BUILD_DIR, configuring it with the dev preset first
# when it has not been configured.
if(NOT EXISTS ${BUILD_DIR}/CMakeCache.txt)
    execute_process(COMMAND ${CMAKE_COMMAND} --preset dev WORKING_DIRECTORY ${SOURCE_DIR}
        COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target zalmenu_tool COMMAND_ERROR_IS_FATAL ANY)
