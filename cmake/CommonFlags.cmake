# One interface target carries the warnings and defines that every target uses.
add_library(tollanix_flags INTERFACE)
target_compile_options(tollanix_flags INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
target_compile_definitions(tollanix_flags INTERFACE
  QT_NO_KEYWORDS
  TOLLANIX_VERSION="${PROJECT_VERSION}")
# Debug sections are written compressed: every test links the whole core, and a build
# with full debug information would otherwise take gigabytes of disk.
target_compile_options(tollanix_flags INTERFACE -gz)
target_link_options(tollanix_flags INTERFACE -gz)
if(TOLLANIX_WERROR)
  target_compile_options(tollanix_flags INTERFACE -Werror)
endif()
if(TOLLANIX_FUZZ)
  # Coverage for libFuzzer in every library the targets link, with the sanitizers.
  target_compile_options(tollanix_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                         -fno-sanitize-recover=undefined)
  target_link_options(tollanix_flags INTERFACE -fsanitize=address,undefined)
endif()
if(TOLLANIX_SANITIZE)
  target_compile_options(tollanix_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tollanix_flags INTERFACE -fsanitize=address,undefined)
endif()
