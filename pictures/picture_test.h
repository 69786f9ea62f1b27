// Test support for pictures: take a picture in this process and read back what it says.
//
// A picture is read as a list of lines, one for each shape and each arrow, in the order they
// were drawn, with every text in CP949 (as the test's own literals are):
//
//   L -> 월              a pointer and the shape it points at (or "L NULL")
//   top 2 -> stack[2]    an index with its value
//   월 added             a node, by its data, with its mark (none: nothing); a node of
//                        several fields is named by them all: "4 3" for coef 4 and expo 3
//   월.link -> 수        a link field and the node it points at
//   금.link NULL         a null link
//   금.link -> …         a link to a node the picture left out (it draws kMostNodes at most)
//   수.rlink ..> 금      the dashed link of a removed node
//   B.right ~> -         a threaded tree's thread
//   75.note 1            the small line under a tree node's data
//   96 -- 45             a branch of a tree kept in an array, from a parent to a child,
//                        or an undirected graph's edge
//   A -> B               a directed graph's edge
//   stack[0] 10 unused   a cell of a row named stack, its text and its mark
//   note 합계 = 3        a line of text
//   ptr -> i             a variable (its address left out: it varies from run to run)
//   ptrArray[0] -> K     a cell holding a pointer
//   group array[0]       the frame of a group of shapes
//   legend 찾음, 삽입    the words under the picture, and the line saying what it left out
//
// so a test states a picture in a few lines of text, independent of how Graphviz lays it out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pictures/dot.h"
#include "testing/tools.h"

namespace jaryo::test {

// What one picture says, in the lines above, and its line in pictures.tsv.
struct PictureText {
    std::string lines;   // each line ends in "\n"
    std::string listed;  // its pictures.tsv line up to its caption: number, offsets, caption
    std::string source;  // the file and line of the hook that took it, "lists/linked_list.cpp:126"
    std::string dot;     // the DOT file itself (UTF-8)
};

// Takes one picture as a program does, drawn by `draw`, into a fresh folder, and reads it.
PictureText picture_of(const std::function<void(dot::Picture*)>& draw);

// Runs `fn`, with JARYO_PICTURES set to a fresh folder, and reads every picture it took, in order.
std::vector<PictureText> pictures_taken_by(const std::function<void()>& fn);

// The lines of every picture `fn` takes, in order, with what it prints swallowed.
std::vector<std::string> picture_lines_taken_by(const std::function<void()>& fn);

// The bytes of the file at `path` (empty when it cannot be read).
std::string file_bytes(const std::string& path);

// What renders_as_well_formed_svg needs, for a test that renders:
//
//   JARYO_SKIP_WITHOUT(can_render(), kRenderTools);
bool can_render();
inline constexpr const char* kRenderTools =
    "dot and xmllint to render the pictures (Debian: apt-get install graphviz libxml2-utils)";

// Renders `dot` with Graphviz as a user's ./run --draw does and checks the SVG with xmllint;
// the SVG goes to `svg` when it is given.
::testing::AssertionResult renders_as_well_formed_svg(const std::string& dot, std::string* svg = nullptr);

// The texts of the rendered picture `svg` (a name, a value, an index, an address) that an arrow
// or a line of it runs through, once for each point of it inside one; empty when every line
// keeps clear of every text.
std::vector<std::string> texts_crossed(const std::string& svg);

// The same for each of `pictures`, rendered: "picture 3: front" for each point of an arrow of
// picture 3 inside the text "front".
std::vector<std::string> texts_crossed_in(const std::vector<PictureText>& pictures);

// The drawing build of the program at `program_path` (PROGRAM(name)): bin/draw/NAME beside bin/NAME.
std::string drawing_build(const char* program_path);

// Every picture the drawing build of the program at `program_path` takes, given `input`.
std::vector<PictureText> pictures_of_program(const char* program_path, const std::string& input);

}  // namespace jaryo::test
