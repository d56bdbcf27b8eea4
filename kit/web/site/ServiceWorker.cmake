# Writes SITE/sw.js from TEMPLATE: the files it keeps as it is installed, and a build name made
# from the contents of every file. The catalogues of locale/ are kept only as a player's page
# fetches one.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(names "'./'")
foreach(name IN LISTS files)
  file(SHA256 ${SITE}/${name} digest)
  string(APPEND digests "${name} ${digest}\n")
  if(NOT name MATCHES "^locale/")
    string(APPEND names ", '${name}'")
  endif()
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 BUILD)
set(FILES ${names})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
