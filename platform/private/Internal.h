#pragma once

// Headers in this folder face the host toolkit or the platform's own machinery. Only the
// platform's sources (and the platform's own tests) are built with SLIDER_PLATFORM_SOURCE; the
// layers above work through the public headers beside this folder.
#ifndef SLIDER_PLATFORM_SOURCE
#error "platform/private headers are for the platform's own sources"
#endif
