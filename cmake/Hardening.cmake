# The hardening that Debian builds its packages with (dpkg-buildflags with hardening=+all):
# stack protector, fortified libc calls, read-only relocations bound at start.
add_compile_options(-fstack-protector-strong)
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
