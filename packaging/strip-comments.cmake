# Run by CPack on the staged package before it is packed (CPACK_PRE_BUILD_SCRIPTS): drops the
# compilers' .comment and .note sections from the programs and the plot's module, as Debian's
# dh_strip does.
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER programs INCLUDE REGEX "/bin/[^/]+$|\\.so$")
foreach(program IN LISTS programs)
  execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note ${program}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
