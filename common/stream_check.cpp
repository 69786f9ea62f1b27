// The end-of-run check of the standard streams (streams.h), which every program links as an
// object of its own: the object registers the check before main begins, so no main names it.
#include <cstdlib>

#include "common/streams.h"

namespace {

struct CheckAtExit {
    CheckAtExit() { std::atexit(jaryo::check_streams_at_exit); }
};

const CheckAtExit check_at_exit;

}  // namespace
