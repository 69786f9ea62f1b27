// Every program's drawing build (bin/draw/NAME) beside the program itself (bin/NAME): the same
// standard output and status, byte for byte, and pictures that render as well-formed SVG.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "testing/program_test.h"
#include "testing/temp_folder.h"
#include "testing/tools.h"

namespace {

using jaryo::test::drawing_build;
using jaryo::test::file_bytes;
using jaryo::test::have;
using jaryo::test::kRegisteredPrograms;
using jaryo::test::newlines;
using jaryo::test::on_path;
using jaryo::test::Outcome;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::RegisteredProgram;
using jaryo::test::run_program;
using jaryo::test::same_bytes;
using jaryo::test::TempFolder;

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

// Renders the DOT texts `dots` with Graphviz as a user's ./run --draw does and checks every SVG
// with xmllint: one run of dot for them all and one of xmllint, since starting each costs more
// than the pictures themselves.
::testing::AssertionResult render_as_well_formed_svg(const std::vector<std::string>& dots) {
    if (dots.empty()) return ::testing::AssertionSuccess();  // dot would read standard input
    const TempFolder folder("jaryo-svg");
    std::vector<std::string> svgs;
    std::string dot_files;
    std::string svg_files;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const std::string dot_path = folder / ("picture-" + std::to_string(i) + ".dot");
        std::ofstream(dot_path, std::ios::binary) << dots[i];
        svgs.push_back(dot_path + ".svg");  // dot -O names it so
        dot_files += " '" + dot_path + "'";
        svg_files += " '" + svgs.back() + "'";
    }
    const std::string render = "dot -Tsvg -O" + dot_files + " 2> '" + folder / "dot.err" + "'";
    const std::string check = "xmllint --noout" + svg_files + " 2> '" + folder / "xmllint.err" + "'";
    if (std::system(render.c_str()) != 0)
        return ::testing::AssertionFailure() << "dot failed: " << file_bytes(folder / "dot.err");
    if (file_bytes(folder / "dot.err") != "")
        return ::testing::AssertionFailure() << "dot warned: " << file_bytes(folder / "dot.err");
    if (std::system(check.c_str()) != 0)
        return ::testing::AssertionFailure() << "not well-formed: " << file_bytes(folder / "xmllint.err");
    for (const std::string& svg : svgs) {
        if (file_bytes(svg).find("<svg") == std::string::npos)
            return ::testing::AssertionFailure() << "no <svg> element in " << svg;
    }
    return ::testing::AssertionSuccess();
}

class DrawingBuild : public ::testing::TestWithParam<RegisteredProgram> {};

TEST_P(DrawingBuild, PrintsTheSameAndItsPicturesRender) {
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
    JARYO_SKIP_WITHOUT(
        on_path("dot") && on_path("xmllint"),
        "dot and xmllint to render the pictures (Debian: apt-get install graphviz libxml2-utils)");
    std::vector<std::string> dots;
    for (const PictureText& picture : pictures) dots.push_back(picture.dot);
    const ::testing::AssertionResult rendered = render_as_well_formed_svg(dots);
    EXPECT_TRUE(rendered);
    if (!rendered) {  // one picture at a time, to name the ones that fail
        for (const PictureText& picture : pictures)
            EXPECT_TRUE(render_as_well_formed_svg({picture.dot})) << picture.listed;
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
