# Writes the gzipped man page of the game installed under PREFIX, from its --help, with help2man.
# cmake -DHELP2MAN=... -DHELP=help_as_installed.sh -DINCLUDE=burrowland.h2m -DOUTPUT=burrowland.6 -DPREFIX=...
#       -DDATE=YYYY-MM-DD -P man_page.cmake
# The page is dated by the release, not by the day it was built, so that two builds give the same bytes.
set(ENV{BURROW_INSTALL_PREFIX} "${PREFIX}")
execute_process(COMMAND date -u -d "${DATE}" +%s OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
get_filename_component(dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
execute_process(COMMAND "${HELP2MAN}" --no-info --section=6 "--name=a hamster's house to explore"
                        "--include=${INCLUDE}" "--output=${OUTPUT}" "${HELP}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND gzip -9nf "${OUTPUT}" COMMAND_ERROR_IS_FATAL ANY)
