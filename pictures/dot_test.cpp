// The picture runtime: the files a drawing build writes, the texts, the arrows and the marks.
#include "pictures/dot.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "pictures/picture_test.h"
#include "testing/program_test.h"
#include "testing/temp_folder.h"

namespace {

using namespace jaryo::dot;
using jaryo::test::can_render;
using jaryo::test::capture_output;
using jaryo::test::kRenderTools;
using jaryo::test::picture_of;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::renders_as_well_formed_svg;
using jaryo::test::run_in_child;
using jaryo::test::same_bytes;

struct Node {
    const char* data;
    Node* link;
};

void draw_chain(Picture* picture, Node* first) {
    draw_pointer(picture, "head", first);
    for (Node* node = first; node != nullptr; node = node->link)
        draw_node(picture, node, node->data, node->link);
}

// Each picture is numbered from 01 and listed with the bytes printed and read before it, so a
// page can put it beside its part of the trace.
TEST(PictureFiles, AreNumberedAndListedWithTheirPlaceInTheTrace) {
    std::vector<PictureText> pictures;
    std::string printed = capture_output(
        [&pictures] {
            pictures = pictures_taken_by([] {
                std::printf("(1) 첫째 \n");
                take_picture([](Picture* p) { set_caption(p, "첫 그림"); });
                std::getchar();
                std::printf("(2) 둘째 \n");
                take_picture([](Picture*) {});
                std::getchar();
                std::getchar();
                take_picture([](Picture* p) { set_caption(p, "탭\t과 줄\n바꿈"); });
            });
        },
        "a\nb");
    EXPECT_TRUE(same_bytes("(1) 첫째 \n(2) 둘째 \n", printed));
    ASSERT_EQ(pictures.size(), 3u);
    // Offsets in bytes of CP949: "(1) 첫째 \n" is 10 bytes.
    EXPECT_TRUE(same_bytes("01\t10\t0\t첫 그림", pictures[0].listed));
    EXPECT_TRUE(same_bytes("02\t20\t1\t", pictures[1].listed));
    EXPECT_TRUE(same_bytes("03\t20\t3\t탭 과 줄 바꿈", pictures[2].listed));
    for (const PictureText& picture : pictures) {
        EXPECT_EQ(picture.dot.rfind("digraph picture {\n", 0), 0u);
        EXPECT_EQ(picture.dot.substr(picture.dot.size() - 2), "}\n");
    }
}

// A picture whose step is held is listed at once (a live page reads it while the program waits)
// and listed again, over that line, with the offset of its step's end: where the next picture
// starts.
TEST(PictureFiles, AHeldStepRunsOnToTheNextPictureAndIsListedAtOnce) {
    std::vector<PictureText> pictures;
    std::string listed_at_once;
    capture_output(
        [&] {
            pictures = pictures_taken_by([&] {
                std::printf("(1) 첫째 ");
                take_picture_with_next_line([](Picture* p) { set_caption(p, "peek"); });
                listed_at_once =
                    jaryo::test::file_bytes(std::string(std::getenv("JARYO_PICTURES")) + "/pictures.tsv");
                std::printf("\n peek : A \n");
                take_picture([](Picture*) {});
            });
        },
        "");
    // "(1) 첫째 " is 9 bytes of CP949, "\n peek : A \n" 12 more.
    EXPECT_EQ(listed_at_once.rfind("01\t9\t0\tpeek\t", 0), 0u) << listed_at_once;
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(same_bytes("01\t21\t0\tpeek", pictures[0].listed));
    EXPECT_TRUE(same_bytes("02\t21\t0\t", pictures[1].listed));
}

TEST(PictureFiles, NoneWithoutAFolder) {
    bool drawn = false;
    unsetenv("JARYO_PICTURES");
    take_picture([&drawn](Picture*) { drawn = true; });
    EXPECT_FALSE(drawn);
}

// A picture that cannot be written (its file not opened, a write or the close failing, or its
// line in pictures.tsv lost) ends the drawing build at once: the trace as printed up to that
// picture, one line on standard error naming the file and the reason, and status 1.
struct LostPicture {
    const char* what;
    const char* folder;    // JARYO_PICTURES, in the test's folder ("/..." as it stands)
    const char* tsv_link;  // what pictures.tsv is made a link to, or null
    long file_limit;       // the largest file the run may write (SIGXFSZ ignored), or 0: no limit
    const char* out;       // what it printed
    const char* file;      // the file named in the message, after the folder
    const char* reason;
};

const LostPicture kLostPictures[] = {
    {"a folder that is not there", "/nonexistent/folder", nullptr, 0, "one\n", "-01.dot",
     "No such file or directory"},
    {"a picture past the file-size limit", "P", nullptr, 2000, "one\ntwo\n", "-02.dot", "File too large"},
    {"a full disk under pictures.tsv", "P", "/dev/full", 0, "one\n", "/pictures.tsv",
     "No space left on device"},
};

TEST(PictureFiles, OneThatCannotBeWrittenEndsTheRunWithOneMessage) {
    static Node nodes[40];
    for (int i = 0; i < 40; i++) nodes[i] = {"node", i + 1 < 40 ? &nodes[i + 1] : nullptr};
    for (const LostPicture& c : kLostPictures) {
        SCOPED_TRACE(c.what);
        const jaryo::test::TempFolder temp("jaryo-lost");
        const std::string folder = c.folder[0] == '/' ? c.folder : temp / c.folder;
        if (c.folder[0] != '/') std::filesystem::create_directory(folder);
        if (c.tsv_link != nullptr) std::filesystem::create_symlink(c.tsv_link, folder + "/pictures.tsv");
        auto outcome = run_in_child([&] {
            setenv("JARYO_PICTURES", folder.c_str(), 1);
            if (c.file_limit > 0) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{static_cast<rlim_t>(c.file_limit), static_cast<rlim_t>(c.file_limit)};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            std::printf("one\n");
            take_picture(draw_chain, &nodes[39]);  // one node
            std::printf("two\n");
            take_picture(draw_chain, &nodes[0]);  // forty
            std::printf("three\n");
            std::exit(0);
        });
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, c.out);
        const std::string start = "pictures: cannot write " + folder + "/";
        const std::string end = std::string(c.file) + ": " + c.reason + "\n";
        EXPECT_EQ(outcome.err.rfind(start, 0), 0u) << outcome.err;
        ASSERT_GE(outcome.err.size(), end.size()) << outcome.err;
        EXPECT_EQ(outcome.err.substr(outcome.err.size() - end.size()), end) << outcome.err;
        EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << outcome.err;
    }
}

// The program's CP949 becomes UTF-8, and what means something in a label is written as text.
TEST(PictureTexts, AreUtf8WithTheLabelsSpecialCharactersEscaped) {
    Node node{"<a&b> \"월\" [1]", nullptr};
    PictureText picture = picture_of([&node](Picture* p) { draw_node(p, &node, node.data, nullptr); });
    // The DOT file is UTF-8: 월 is EC 9B 94 there.
    EXPECT_NE(picture.dot.find(">&lt;a&amp;b&gt; &quot;\xec\x9b\x94&quot; [1&#93;<"), std::string::npos)
        << picture.dot;
    EXPECT_TRUE(same_bytes("<a&b> \"월\" [1]\n<a&b> \"월\" [1].link NULL\n", picture.lines));
}

// Whatever bytes a program holds, each one shows in the picture and none breaks its file.
struct HeldText {
    const char* name;
    std::string bytes;  // as the program holds them
    std::string label;  // what the DOT file's label holds (UTF-8)
    std::string drawn;  // and what Graphviz draws (UTF-8)
};

// `what` between the angle brackets 〈 〉 (U+3008, U+3009) in UTF-8, as a picture shows what is
// no character.
std::string bracketed(const std::string& what) {
    return "\xe3\x80\x88" + what + "\xe3\x80\x89";
}

// A control character shows by its name (the letters of Unicode's symbol for it: ␉ shows HT),
// a backslash as itself, though Graphviz reads \N in a label as the node's name, and a byte
// that starts no CP949 character by its hex digits.
const HeldText kHeldTexts[] = {
    {"TabInAWord", "a\tb", "a" + bracketed("HT") + "b", "a" + bracketed("HT") + "b"},
    {"OnlyATab", "\t", bracketed("HT"), bracketed("HT")},
    {"OnlyControlCharacters", "\x01\x1b\x7f", bracketed("SOH") + bracketed("ESC") + bracketed("DEL"),
     bracketed("SOH") + bracketed("ESC") + bracketed("DEL")},
    {"LineBreaks", "1\r\n2", "1" + bracketed("CR") + bracketed("LF") + "2",
     "1" + bracketed("CR") + bracketed("LF") + "2"},
    {"Backslashes", "C:\\Notes \\G\\L\\", "C:\\\\Notes \\\\G\\\\L\\\\", "C:\\Notes \\G\\L\\"},
    {"AByteThatStartsNoCharacter",
     "\xff"
     "a",
     bracketed("FF") + "a", bracketed("FF") + "a"},
    {"ACharacterCutShort", "\xb0\x1f", bracketed("B0") + bracketed("US"), bracketed("B0") + bracketed("US")},
};

void PrintTo(const HeldText& held, std::ostream* out) {
    *out << held.name;
}

// The text of the data field of the first node of `dot`.
std::string data_field_of(const std::string& dot) {
    std::size_t field = dot.find("<td port=\"data\"><font ");
    if (field == std::string::npos) return "";
    std::size_t start = dot.find('>', dot.find("<font ", field)) + 1;
    return dot.substr(start, dot.find("</font></td>", start) - start);
}

class HeldTexts : public ::testing::TestWithParam<HeldText> {};

TEST_P(HeldTexts, ShowEveryByteAndRender) {
    const HeldText& held = GetParam();
    Node node{held.bytes.c_str(), nullptr};
    PictureText picture = picture_of([&node](Picture* p) { draw_node(p, &node, node.data, nullptr); });
    EXPECT_EQ(data_field_of(picture.dot), held.label) << picture.dot;
    JARYO_SKIP_WITHOUT(can_render(), kRenderTools);
    std::string svg;
    ASSERT_TRUE(renders_as_well_formed_svg(picture.dot, &svg)) << picture.dot;
    EXPECT_NE(svg.find(std::string(">") + held.drawn + "</text>"), std::string::npos) << svg;
}

INSTANTIATE_TEST_SUITE_P(Labels, HeldTexts, ::testing::ValuesIn(kHeldTexts),
                         [](const ::testing::TestParamInfo<HeldText>& each) {
                             return std::string(each.param.name);
                         });

TEST(PictureArrows, LeadToTheShapeOfTheirAddressOrAreLeftOut) {
    Node third{"금", nullptr};
    Node second{"수", &third};
    Node first{"월", &second};
    PictureText picture = picture_of([&first](Picture* p) { draw_chain(p, &first); });
    EXPECT_TRUE(
        same_bytes("head -> 월\n"
                   "월\n월.link -> 수\n"
                   "수\n수.link -> 금\n"
                   "금\n금.link NULL\n",
                   picture.lines));

    // Only the second and third are drawn: the arrow to the first has nowhere to go.
    third.link = &first;
    picture = picture_of([&second](Picture* p) {
        draw_node(p, &second, second.data, second.link);
        draw_node(p, second.link, second.link->data, second.link->link);
    });
    EXPECT_TRUE(same_bytes("수\n수.link -> 금\n금\n금.link\n", picture.lines));
    EXPECT_EQ(picture.dot.find(" -> "), picture.dot.rfind(" -> "));  // one arrow only

    PictureText empty = picture_of([](Picture* p) { draw_chain(p, nullptr); });
    EXPECT_TRUE(same_bytes("head NULL\n", empty.lines));
}

// Two nodes that point at each other get one arrow to each node's top and one to its bottom.
TEST(PictureArrows, BetweenTwoNodesBothWaysLandApart) {
    Node one{"월", nullptr};
    Node two{"수", &one};
    one.link = &two;
    PictureText picture = picture_of([&](Picture* p) {
        draw_node(p, &one, one.data, one.link);
        draw_node(p, &two, two.data, two.link);
    });
    EXPECT_NE(picture.dot.find("n1:link:c -> n2:n "), std::string::npos) << picture.dot;
    EXPECT_NE(picture.dot.find("n2:link:c -> n1:s "), std::string::npos) << picture.dot;
}

TEST(PictureCells, ShowIndexesTextsMarksAndTheIndexesPointingAtThem) {
    int values[4] = {10, 20, 30, 40};
    mark_element(&values[2], Mark::added);
    PictureText row = picture_of([&values](Picture* p) {
        begin_cells(p, "stack", 0, Cells::column);
        for (int i = 0; i < 4; i++) draw_int_cell(p, &values[i], i > 2 ? Mark::unused : Mark::none);
        end_cells(p);
        draw_index(p, "top", 2, &values[2]);
        draw_index(p, "front", -1, nullptr);
    });
    EXPECT_TRUE(
        same_bytes("stack[3] 40 unused\n"  // a column: the last cell on top
                   "stack[2] 30 added\n"
                   "stack[1] 20\n"
                   "stack[0] 10\n"
                   "top 2 -> stack[2]\n"
                   "front -1\n"
                   "legend 삽입, 빈 자리\n",
                   row.lines));

    const char* words[2] = {"가", "나"};
    PictureText named = picture_of([&words](Picture* p) {
        begin_cells(p, "", 5, Cells::row);
        for (const char*& word : words) draw_cell(p, &word, word, Mark::settled);
        end_cells(p);
        name_mark(p, Mark::settled, "정렬됨");
    });
    EXPECT_TRUE(same_bytes("[5] 가 settled\n[6] 나 settled\nlegend 정렬됨\n", named.lines));
}

// Every cell of a run is as wide as its widest text, so that the indexes line up whatever the
// cells hold; labels stand under the indexes, or in their place when the indexes are hidden.
TEST(PictureCells, AreAsWideAsTheWidestAndTakeLabels) {
    int values[3] = {7, 123456, 42};
    PictureText row = picture_of([&values](Picture* p) {
        begin_cells(p, "coef", 0, Cells::row);
        for (int& value : values) draw_int_cell(p, &value, Mark::none);
        const char* exponents[] = {"x^2", "x^1", "x^0"};
        label_cells(p, exponents, 3);
        end_cells(p);
    });
    std::vector<std::string> widths;
    for (std::size_t at = row.dot.find("<td port=\"c"); at != std::string::npos;
         at = row.dot.find("<td port=\"c", at + 1)) {
        std::size_t width = row.dot.find(" width=\"", at);
        widths.push_back(row.dot.substr(width, row.dot.find('"', width + 8) - width));
    }
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[0], widths[1]);
    EXPECT_EQ(widths[1], widths[2]);
    EXPECT_GE(std::atoi(widths[0].c_str() + 8), 6 * 8) << widths[0];  // room for six digits
    // The label in a line of its own under the index, a gap above it.
    EXPECT_NE(row.dot.find(">0</font></td></tr><tr><td><font point-size=\"10\" color=\"#78909c\">x^2<"),
              std::string::npos)
        << row.dot;
    EXPECT_TRUE(same_bytes("coef[0] 7\ncoef[1] 123456\ncoef[2] 42\n", row.lines));

    int fields[2] = {2015, 5900};
    PictureText record = picture_of([&fields](Picture* p) {
        begin_cells(p, "employee", 0, Cells::row);
        for (int& field : fields) draw_int_cell(p, &field, Mark::none);
        const char* names[] = {"join_year", "salary"};
        hide_cell_indexes(p);
        label_cells(p, names, 2);
        end_cells(p);
    });
    EXPECT_TRUE(same_bytes("employee.join_year 2015\nemployee.salary 5900\n", record.lines));
}

// A caption noted since the last picture says what happened, in place of the draw function's
// default one (the structure's name); several are joined by commas, and all are forgotten with
// the picture. A caption the draw function sets itself says more than the notes: it stays.
TEST(PictureCaptions, SayWhatHappenedSinceThePictureBefore) {
    std::vector<PictureText> pictures = pictures_taken_by([] {
        take_picture([](Picture* p) { default_caption(p, "순차 스택"); });
        note_caption("push %d", 1);
        note_caption("push %d", 2);
        take_picture([](Picture* p) { default_caption(p, "순차 스택"); });
        note_caption("pop → %s", "2");
        take_picture([](Picture*) {});
        take_picture([](Picture* p) { default_caption(p, "순차 스택"); });
        note_caption("pop → %s", "1");
        take_picture([](Picture* p) { format_caption(p, "%d학년: %s", 2, "B"); });
    });
    ASSERT_EQ(pictures.size(), 5u);
    const char* const kCaptions[] = {"순차 스택", "push 1, push 2", "pop → 2", "순차 스택", "2학년: B"};
    for (int i = 0; i < 5; i++) {
        const std::string& listed = pictures[i].listed;
        EXPECT_TRUE(same_bytes(kCaptions[i], listed.substr(listed.rfind('\t') + 1)));
    }
}

// One palette: each mark its own colour, named by its own words, and drawn in its own outline
// too, in a node, in a cell and in the legend's swatch alike.
TEST(PicturePalette, GivesEachMarkAColourWordsAndAnOutlineOfItsOwn) {
    const Mark kMarks[] = {Mark::found,   Mark::added,  Mark::removed,    Mark::compared,   Mark::waiting,
                           Mark::settled, Mark::unused, Mark::first_part, Mark::second_part};
    std::set<std::string> fills;
    std::set<std::string> words;
    for (Mark mark : kMarks) {
        fills.insert(mark_fill(mark));
        ASSERT_NE(mark_words(mark)[0], nullptr) << mark_name(mark);
        for (const char* const* word = mark_words(mark); *word != nullptr; word++)
            EXPECT_TRUE(words.insert(*word).second) << *word << " names two marks";
    }
    EXPECT_EQ(fills.size(), 9u);
    EXPECT_EQ(fills.count(mark_fill(Mark::none)), 0u);

    Node node{"일", nullptr};
    int cell = 3;
    mark_removed_node(reinterpret_cast<void*>(0x10), "월", &node);
    mark_element(&cell, Mark::compared);
    mark_element(&node, Mark::found);
    PictureText picture = picture_of([&node, &cell](Picture* p) {
        draw_chain(p, &node);
        begin_cells(p, "a", 0, Cells::row);
        draw_int_cell(p, &cell, Mark::none);
        end_cells(p);
    });
    // The node found and its swatch thick; the removed node and its swatch dashed; the cell
    // compared and its swatch of middle width.
    auto count = [&picture](const std::string& what) {
        int n = 0;
        for (std::size_t at = picture.dot.find(what); at != std::string::npos;
             at = picture.dot.find(what, at + 1))
            n++;
        return n;
    };
    EXPECT_EQ(count(" border=\"3\">"), 2) << picture.dot;
    EXPECT_EQ(count(" border=\"2\" style=\"dashed\">"), 2) << picture.dot;
    EXPECT_EQ(count(" border=\"2\">"), 2) << picture.dot;
    EXPECT_NE(picture.dot.find("style=dashed color=\"#c62828\""), std::string::npos);  // the removed link
    EXPECT_NE(picture.lines.find("legend 찾음, 삭제, 비교"), std::string::npos) << picture.lines;
}

// A mark shows in the next picture only; a removed node shows as a ghost linked where it was.
TEST(PictureMarks, ShowOnceThenAreForgotten) {
    Node third{"금", nullptr};
    Node first{"월", &third};
    mark_element(&first, Mark::found);
    mark_element(&third, Mark::compared);
    mark_element(&third, Mark::added);  // the later mark counts
    // 일 was freed, then 수 after it; 수 linked to 금, which is still there.
    mark_removed_node(reinterpret_cast<void*>(0x20), "일", reinterpret_cast<void*>(0x10));
    mark_removed_node(reinterpret_cast<void*>(0x10), "수", &third);
    PictureText marked = picture_of([&first](Picture* p) { draw_chain(p, &first); });
    EXPECT_TRUE(
        same_bytes("head -> 월\n"
                   "월 found\n월.link -> 금\n"
                   "금 added\n금.link NULL\n"
                   "일 removed\n일.link ..> 수\n"
                   "수 removed\n수.link ..> 금\n"
                   "legend 찾음, 삽입, 삭제\n",
                   marked.lines));
    PictureText next = picture_of([&first](Picture* p) { draw_chain(p, &first); });
    EXPECT_TRUE(same_bytes("head -> 월\n월\n월.link -> 금\n금\n금.link NULL\n", next.lines));
}

struct TreeNode {
    const char* data;
    TreeNode* left;
    TreeNode* right;
};

// A tree's node shows its two links, a note under its data, and its children in order: the
// place of a missing child stays empty, before the right child or after the left one.
TEST(PictureTrees, ShowTheChildrenInOrderAndKeepTheMissingOnesPlace) {
    TreeNode right_leaf{"H", nullptr, nullptr};
    TreeNode left_leaf{"A", nullptr, nullptr};
    TreeNode inner{"I", nullptr, &right_leaf};
    TreeNode root{"G", &left_leaf, &inner};
    mark_element(&right_leaf, Mark::found);
    PictureText picture = picture_of([&](Picture* p) {
        for (TreeNode* node : {&root, &left_leaf, &inner, &right_leaf})
            draw_tree_node(p, node, node->left, node->data, node == &inner ? "-1" : nullptr, node->right);
    });
    EXPECT_TRUE(
        same_bytes("G\nG.left -> A\nG.right -> I\n"
                   "A\nA.left NULL\nA.right NULL\n"
                   "I\nI.left NULL\nI.right -> H\nI.note -1\n"
                   "H found\nH.left NULL\nH.right NULL\n"
                   "legend 찾음\n",
                   picture.lines));
    // G's left child comes first; I's empty left place comes before its right child.
    const std::string& dot = picture.dot;
    EXPECT_LT(dot.find("n1:left:c -> n2"), dot.find("n1:right:c -> n3"));
    std::size_t gap = dot.find("n3 -> h");
    ASSERT_NE(gap, std::string::npos) << dot;
    EXPECT_LT(gap, dot.find("n3:right:c -> n4"));
    EXPECT_EQ(dot.find(" -> h"), gap + 2);  // the one node with one child has the only gap
}

// A thread is drawn as a dashed arrow that does not make the node it leads to a child.
TEST(PictureTrees, ThreadsAreDashedAndNoChildren) {
    TreeNode b{"B", nullptr, nullptr};
    TreeNode a{"A", nullptr, nullptr};
    TreeNode times{"*", &a, &b};
    a.right = &times;
    PictureText picture = picture_of([&](Picture* p) {
        draw_threaded_node(p, &times, &a, times.data, &b, false);
        draw_threaded_node(p, &a, nullptr, a.data, a.right, true);
        draw_threaded_node(p, &b, nullptr, b.data, nullptr, false);
    });
    EXPECT_TRUE(
        same_bytes("*\n*.left -> A\n*.right -> B\n"
                   "A\nA.left NULL\nA.right ~> *\n"
                   "B\nB.left NULL\nB.right NULL\n",
                   picture.lines));
    EXPECT_NE(picture.dot.find("constraint=false"), std::string::npos);
    EXPECT_EQ(picture.dot.find("style=invis"), std::string::npos);  // a leaf with a thread needs no gap
}

// An array kept as a tree: circles joined by branches, drawn before the cells, so that an
// index points at the element's cell and a branch joins two circles.
TEST(PictureTrees, AnArrayAsATreeAndAsItsCells) {
    int heap[4] = {0, 30, 20, 10};
    mark_element(&heap[2], Mark::added);
    PictureText picture = picture_of([&heap](Picture* p) {
        draw_tree_cell(p, &heap[1], "30", 1, &heap[2], &heap[3]);
        draw_tree_cell(p, &heap[2], "20", 2, nullptr, nullptr);
        draw_tree_cell(p, &heap[3], "10", 3, nullptr, nullptr);
        begin_cells(p, "heap", 1, Cells::row);
        for (int i = 1; i < 4; i++) draw_int_cell(p, &heap[i], Mark::none);
        end_cells(p);
        draw_index(p, "heap_size", 3, &heap[3]);
    });
    EXPECT_TRUE(
        same_bytes("30\n30 -- 20\n30 -- 10\n"
                   "20 added\n"
                   "10\n"
                   "heap[1] 30\nheap[2] 20 added\nheap[3] 10\n"
                   "heap_size 3 -> heap[3]\n"
                   "legend 삽입\n",
                   picture.lines));

    // A parent with only its left child keeps the right one's place empty; an element taken
    // out shows beside the rest.
    mark_removed_element(&heap[3], "40");
    PictureText two = picture_of([&heap](Picture* p) {
        draw_tree_cell(p, &heap[1], "30", 1, &heap[2], nullptr);
        draw_tree_cell(p, &heap[2], "20", 2, nullptr, nullptr);
    });
    EXPECT_TRUE(same_bytes("30\n30 -- 20\n20\n40 removed\nlegend 삭제\n", two.lines));
    EXPECT_LT(two.dot.find("e1 -> e2"), two.dot.find("e1 -> h"));
}

// A graph: vertices as circles in their colours, edges as arrows or, undirected, as lines; an
// edge to a vertex not drawn is left out.
TEST(PictureGraphs, VerticesAndTheirEdges) {
    const int vertices[3] = {};
    PictureText picture = picture_of([&vertices](Picture* p) {
        draw_vertex(p, &vertices[0], "A", Mark::found);
        draw_vertex(p, &vertices[1], "B", Mark::none);
        draw_edge(p, &vertices[0], &vertices[1], true);
        draw_edge(p, &vertices[1], &vertices[0], false);
        draw_edge(p, &vertices[1], &vertices[2], true);
        draw_edge(p, &vertices[2], &vertices[0], true);
    });
    EXPECT_TRUE(same_bytes("A found\nA -> B\nB\nB -- A\nlegend 찾음\n", picture.lines));
    EXPECT_NE(picture.dot.find("g1 -> g2 [class=\"edge\"]"), std::string::npos);
}

// Two pops and a push that gets the memory of the second popped node: the first popped node
// still points at the second, not at the new one.
TEST(PictureMarks, ARemovedNodePointsAtTheRemovedNodeNotAtANewOneInItsPlace) {
    Node reused{"9", nullptr};
    mark_removed_node(reinterpret_cast<void*>(0x30), "5", &reused);
    mark_removed_node(&reused, "3", nullptr);
    reused.data = "15";
    mark_element(&reused, Mark::added);
    PictureText picture = picture_of([&reused](Picture* p) { draw_chain(p, &reused); });
    EXPECT_TRUE(
        same_bytes("head -> 15\n15 added\n15.link NULL\n"
                   "5 removed\n5.link ..> 3\n"
                   "3 removed\n3.link NULL\n"
                   "legend 삽입, 삭제\n",
                   picture.lines));
}

// Memory pictures: variables with their values (and addresses), pointers and cells holding
// pointers as arrows to what they point at, strings as rows of bytes.
TEST(MemoryPictures, ShowVariablesPointersAndTheBytesOfStrings) {
    int i = 7;
    int* p = &i;
    const char* words[2] = {"a\xb0\xa1", nullptr};  // "a가"
    PictureText picture = picture_of([&](Picture* pic) {
        draw_pointer_box(pic, "p", &p, p, false);
        draw_variable_box(pic, "i", &i, "7", true);
        begin_cells(pic, "words", 0, Cells::row);
        draw_pointer_cell(pic, &words[0], words[0], Mark::none);
        draw_pointer_cell(pic, &words[1], words[1], Mark::none);
        end_cells(pic);
        draw_char_cells(pic, "", words[0], 4, -1);
    });
    EXPECT_TRUE(same_bytes("p -> i\ni 7\nwords[0] -> [0]\nwords[1] NULL\n[0] a\n[1] B0\n[2] A1\n[3] NUL\n",
                           picture.lines));
    // i's address as the programs print it; p's is not asked for.
    EXPECT_NE(picture.dot.find(std::to_string(reinterpret_cast<std::uintptr_t>(&i))), std::string::npos);
    EXPECT_EQ(picture.dot.find(std::to_string(reinterpret_cast<std::uintptr_t>(&p))), std::string::npos);
}

TEST(MemoryPictures, GroupRowsInOrderAndLoneStringsWithoutIndexes) {
    int row0[2] = {1, 2};
    int row1[2] = {3, 4};
    PictureText picture = picture_of([&](Picture* pic) {
        lay_out_top_down(pic);
        keep_rows_in_order(pic);
        begin_group(pic, "grid");
        begin_cells(pic, "r0", 0, Cells::row);
        for (int& cell : row0) draw_int_cell(pic, &cell, Mark::none);
        end_cells(pic);
        begin_cells(pic, "r1", 0, Cells::row);
        for (int& cell : row1) draw_int_cell(pic, &cell, Mark::none);
        end_cells(pic);
        end_group(pic);
        begin_cells(pic, "", 0, Cells::row);
        hide_cell_indexes(pic);
        draw_cell(pic, "서울", "서울", Mark::none);
        end_cells(pic);
    });
    EXPECT_TRUE(same_bytes("group grid\nr0[0] 1\nr0[1] 2\nr1[0] 3\nr1[1] 4\n서울\n", picture.lines));
    EXPECT_NE(picture.dot.find("a1 -> a2 [style=invis]"), std::string::npos) << picture.dot;  // r1 below r0
}

// A picture draws the first 500 nodes and vertices and the first 1,024 cells of a run, which
// Graphviz lays out in a second or two; below it a line says how many it was given, and an
// arrow to a node left out ends in a "…".
TEST(PictureLimits, DrawTheFirstShapesAndSayWhatIsLeftOut) {
    std::vector<std::string> numbers;
    for (int i = 1; i <= 600; i++) numbers.push_back(std::to_string(i));
    std::vector<Node> chain(numbers.size());
    for (std::size_t i = 0; i < chain.size(); i++) {
        chain[i] = {numbers[i].c_str(), i + 1 < chain.size() ? &chain[i + 1] : nullptr};
    }
    PictureText nodes = picture_of([&chain](Picture* p) { draw_chain(p, &chain[0]); });
    const std::string& lines = nodes.lines;
    EXPECT_EQ(lines.find("head -> 1\n1\n1.link -> 2\n"), 0u) << lines;
    EXPECT_NE(lines.find("\n500\n500.link -> …\nlegend 노드 600개 중 처음 500개만 그렸습니다\n"),
              std::string::npos)
        << lines.substr(lines.size() - 200);
    EXPECT_EQ(lines.find("\n501\n"), std::string::npos);

    std::vector<int> values(1100, 7);
    mark_element(&values[0], Mark::found);
    PictureText cells = picture_of([&values](Picture* p) {
        begin_cells(p, "a", 0, Cells::row);
        for (int& value : values) draw_int_cell(p, &value, Mark::none);
        end_cells(p);
        draw_index(p, "i", 1050, &values[1050]);
    });
    EXPECT_NE(
        cells.lines.find("a[1023] 7\ni 1050 -> …\nlegend 찾음, 칸 1,100개 중 처음 1,024개만 그렸습니다\n"),
        std::string::npos)
        << cells.lines.substr(cells.lines.size() - 200);

    JARYO_SKIP_WITHOUT(can_render(), kRenderTools);
    EXPECT_TRUE(renders_as_well_formed_svg(nodes.dot));
    EXPECT_TRUE(renders_as_well_formed_svg(cells.dot));
}

TEST(PictureNotes, AreLinesOfText) {
    PictureText picture = picture_of([](Picture* p) { draw_note(p, "합계 = 3 & <끝>"); });
    EXPECT_TRUE(same_bytes("note 합계 = 3 & <끝>\n", picture.lines));
}

}  // namespace
