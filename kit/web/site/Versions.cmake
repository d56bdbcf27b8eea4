# Names each file that the page loads by what it holds, in SITE/page.css and SITE/index.html:
# "page.css" becomes "page.css?v=DIGEST". A browser then never takes a file of an older build from
# its own cache, however long the server lets it keep one. The style names the font, so it is
# named first.
function(name_by_contents page)
  file(READ ${SITE}/${page} text)
  foreach(name IN LISTS ARGN)
    file(SHA256 ${SITE}/${name} digest)
    string(SUBSTRING ${digest} 0 12 digest)
    string(REPLACE "\"${name}\"" "\"${name}?v=${digest}\"" text "${text}")
  endforeach()
  file(WRITE ${SITE}/${page} "${text}")
endfunction()

name_by_contents(page.css QuandrelaSans.woff2)
name_by_contents(index.html QuandrelaSans.woff2 page.css page.js quandrela.js quandrela.wasm)
