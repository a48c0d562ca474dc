cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix, builds the C consumer project against it
# and runs each consumer program.
#
# BUILD_DIR: the build to install; SOURCE_DIR: the consumer project; WORK_DIR: a
# scratch directory; GENERATOR; C_COMPILER, C_FLAGS, LINKER_FLAGS: the build's;
# FULLY_STATIC: whether a fully static program can be linked (not under the
# sanitizers, whose run-time libraries are shared only).
file(REMOVE_RECURSE ${WORK_DIR})
include(${CMAKE_CURRENT_LIST_DIR}/Commands.cmake)

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
include(${CMAKE_CURRENT_LIST_DIR}/ConsumerBuild.cmake)
zalmenu_build_consumers(${WORK_DIR}/prefix ${WORK_DIR}/build)
