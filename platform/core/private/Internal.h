// SPDX-License-Identifier: MIT
#pragma once

// Every sub-layer's private/ headers begin with this one. They face the host toolkit or the
// platform's own machinery: only the platform's sources (and the platform's own tests) are built
// with SLIDER_PLATFORM_SOURCE, and the layers above work through the public headers beside each
// private/ folder.
#ifndef SLIDER_PLATFORM_SOURCE
#error "the headers under platform/*/private are for the platform's own sources"
#endif
