# Compiler warnings and sanitizers shared by every target of the project.
add_library(mirrorlane_options INTERFACE)
target_compile_options(mirrorlane_options INTERFACE
  -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wcast-align
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  -Wno-multichar -Wno-four-char-constants)
if(MIRRORLANE_SANITIZE)
  target_compile_options(mirrorlane_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(mirrorlane_options INTERFACE -fsanitize=address,undefined)
endif()
if(MIRRORLANE_FUZZ)
  target_compile_options(mirrorlane_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
  target_link_options(mirrorlane_options INTERFACE -fsanitize=address,undefined)
endif()
