# The Debian package of the installed suite, built by CPack (`make package`).
# Its dependencies are those of the programs' shared libraries as
# dpkg-shlibdeps finds them (the Qt 6 libraries of the window among them), so
# they follow whatever Qt the build linked.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SUITE_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cluster analysis of binary response data")
set(CPACK_PACKAGE_DESCRIPTION
    "Counts the distinct response patterns of answers coded 1, 0 and missing
(tessam), clusters them by random starts and relocation under one of five
binary dissimilarities (korveld), turns a CSV file of answers into their input
files (csvprep), and edits, runs and draws the analysis in a Qt window or
without a display (ludrak).")
set(SUITE_PACKAGE_CONTACT "${SUITE_PACKAGE_NAME} maintainers" CACHE STRING
    "the Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${SUITE_PACKAGE_CONTACT})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A package carries its programs without their symbols.
set(CPACK_STRIP_FILES ON)
include(CPack)
