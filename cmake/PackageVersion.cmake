# Run by cpack as the package is made: the package's version is the program's own version, which
# lists carry as ver= and which stays as it is, followed by a number that grows with every change,
# so that a package repository offers each newer build as an upgrade. The number is the count of
# commits that lead to the built one; a build without the history (no git, a shallow clone) is
# numbered by the time it is packed instead, below every build numbered by its commits.
set(package_revision "")
find_program(package_git git)
if(package_git)
    execute_process(COMMAND ${package_git} -C ${CPACK_ZANTOBY_SOURCE_DIR} rev-parse --is-shallow-repository
                    OUTPUT_VARIABLE package_shallow OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE package_failed ERROR_QUIET)
    if(package_failed EQUAL 0 AND package_shallow STREQUAL "false")
        execute_process(COMMAND ${package_git} -C ${CPACK_ZANTOBY_SOURCE_DIR} rev-list --count HEAD
                        OUTPUT_VARIABLE package_commits OUTPUT_STRIP_TRAILING_WHITESPACE
                        RESULT_VARIABLE package_failed ERROR_QUIET)
        if(package_failed EQUAL 0 AND package_commits MATCHES "^[0-9]+$")
            set(package_revision "git${package_commits}")
        endif()
    endif()
endif()
if(package_revision STREQUAL "")
    string(TIMESTAMP package_time "%Y%m%d%H%M%S" UTC)
    set(package_revision "build${package_time}")
endif()
set(CPACK_PACKAGE_VERSION "${CPACK_ZANTOBY_VERSION}+${package_revision}")
