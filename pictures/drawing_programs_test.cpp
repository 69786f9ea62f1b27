// Every program's drawing build (bin/draw/NAME) beside the program itself (bin/NAME): the same
// standard output and status, byte for byte, and pictures that render as well-formed SVG.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "testing/program_test.h"

namespace {

using jaryo::test::drawing_build;
using jaryo::test::file_bytes;
using jaryo::test::have;
using jaryo::test::kRegisteredPrograms;
using jaryo::test::newlines;
using jaryo::test::Outcome;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::RegisteredProgram;
using jaryo::test::renders_as_well_formed_svg;
using jaryo::test::run_program;
using jaryo::test::same_bytes;

// The programs that take no picture: type_sizes shows no structure. One name a line.
// clang-format off
const std::set<std::string> kWithoutPictures = {
    "type_sizes",
};
// clang-format on

// A program that reads the keyboard is given its sample session, which reaches its pictures as
// on its lesson page; every other program has its waits answered.
std::string input_of(const RegisteredProgram& program) {
    return program.keyboard ? jaryo::test::sample_session(program) : newlines(64);
}

// `out` with every address written as "@": the programs print addresses in decimal, seven
// digits and more (fewer under valgrind), which differ from run to run and from build to build.
std::string addresses_hidden(const std::string& out) {
    std::string hidden;
    for (std::size_t i = 0; i < out.size();) {
        std::size_t digits = 0;
        while (i + digits < out.size() && out[i + digits] >= '0' && out[i + digits] <= '9') digits++;
        if (digits >= 7) {
            hidden += '@';
        } else {
            hidden.append(out, i, digits == 0 ? 1 : digits);
        }
        i += digits == 0 ? 1 : digits;
    }
    return hidden;
}

class DrawingBuild : public ::testing::TestWithParam<RegisteredProgram> {};

TEST_P(DrawingBuild, PrintsWhatTheProgramPrintsAndTakesPicturesThatRender) {
    const RegisteredProgram& program = GetParam();
    const std::string input = input_of(program);
    Outcome own = run_program(program.path, input);
    Outcome drawn;
    std::vector<PictureText> pictures =
        pictures_taken_by([&] { drawn = run_program(drawing_build(program.path).c_str(), input); });
    EXPECT_TRUE(same_bytes(addresses_hidden(own.out), addresses_hidden(drawn.out)));
    EXPECT_EQ(own.status, drawn.status);
    EXPECT_EQ(own.err, drawn.err);

    if (kWithoutPictures.count(program.name) != 0) {
        EXPECT_EQ(pictures.size(), 0u) << program.name << " takes pictures now: take it off kWithoutPictures";
    } else {
        EXPECT_GE(pictures.size(), 1u);
    }
    if (!have("dot") || !have("xmllint"))
        GTEST_SKIP() << "needs Graphviz (dot) and xmllint to render the pictures";
    for (const PictureText& picture : pictures) {
        EXPECT_TRUE(renders_as_well_formed_svg(picture.dot)) << picture.listed;
    }
}

// The program's own build holds nothing of the picture runtime, not even the name of the
// variable it reads, which a drawing build that takes pictures does hold.
TEST_P(DrawingBuild, IsApartFromTheProgramsOwnBuild) {
    const RegisteredProgram& program = GetParam();
    EXPECT_EQ(file_bytes(program.path).find("JARYO_PICTURES"), std::string::npos);
    if (kWithoutPictures.count(program.name) == 0) {
        EXPECT_NE(file_bytes(drawing_build(program.path)).find("JARYO_PICTURES"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, DrawingBuild, ::testing::ValuesIn(kRegisteredPrograms),
                         [](const ::testing::TestParamInfo<RegisteredProgram>& each) {
                             return std::string(each.param.name);
                         });

}  // namespace
