// Failed standard streams as failures (see streams.h).
#include "common/streams.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pictures/picture.h"
#ifdef JARYO_DRAWING
#include "common/streams_draw.h"
#endif

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace jaryo {
namespace {

// The error of a stream that has failed, asked again of its file descriptor with a read or
// write of no bytes, which moves nothing; 0 when the system says no more than that.
int error_of(int fd, bool writing) {
#if __has_include(<unistd.h>)
    char none = 0;
    errno = 0;
    const long done =
        writing ? static_cast<long>(write(fd, &none, 0)) : static_cast<long>(read(fd, &none, 0));
    if (done < 0) return errno;
#else
    (void)fd;
    (void)writing;
#endif
    return 0;
}

// Prints `what`, with the text of `error` when it is known, as one line on standard error and
// ends the process at once with status 1: the exit handlers ran already or must not run again.
[[noreturn]] void fail(const char* what, int error) {
    if (error != 0) {
        std::fprintf(stderr, "%s: %s\n", what, std::strerror(error));
    } else {
        std::fprintf(stderr, "%s\n", what);
    }
    std::_Exit(1);
}

[[noreturn]] void fail_on_lost_output(int error) {
    if (error == 0) error = error_of(1, true);
    fail("표준 출력에 쓰지 못했습니다", error);
}

}  // namespace

int read_byte() {
    if (std::ferror(stdout)) fail_on_lost_output(0);  // no use reading for a trace that is lost
    const int c = std::getchar();
    JARYO_PICTURE(byte_read(c));
    if (c == EOF) end_if_a_stream_failed();
    return c;
}

void end_if_a_stream_failed() {
    if (std::ferror(stdout)) fail_on_lost_output(0);
    if (std::ferror(stdin)) {
        const int error = error_of(0, false);
        errno = 0;
        if (std::fflush(stdout) != 0) fail_on_lost_output(errno);  // the trace so far goes out first
        fail("표준 입력을 읽지 못했습니다", error);
    }
}

void check_streams_at_exit() {
    errno = 0;
    if (std::fflush(stdout) != 0) fail_on_lost_output(errno);
    end_if_a_stream_failed();
}

}  // namespace jaryo
