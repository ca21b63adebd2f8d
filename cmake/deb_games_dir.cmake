# Run by CPack on the staged files before it builds the Debian package: the game's program moves from usr/bin to
# usr/games, where Debian keeps games (the installed game finds its assets from either).
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/burrowland" "${staged}/games/burrowland")
file(GLOB left "${staged}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/bin")
endif()
