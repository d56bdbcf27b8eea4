# The hardening that Debian builds its packages with (dpkg-buildflags with hardening=+all): stack
# protector, read-only relocations bound at start, and fortified libc calls where the build
# optimises (they need it) and has no sanitizers (whose checks the fortified calls would bypass).
add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)
if(NOT QUANDRELA_SANITIZE)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
