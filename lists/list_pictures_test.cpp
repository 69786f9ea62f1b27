// The pictures of the three lists: nodes, links, the null end or the way back round, and the
// marks of the operations just done.
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "lists/circular_linked_list.h"
#include "lists/circular_linked_list_draw.h"
#include "lists/doubly_linked_list.h"
#include "lists/doubly_linked_list_draw.h"
#include "lists/linked_list.h"
#include "lists/linked_list_draw.h"
#include "lists/list_fixtures.h"
#include "pictures/picture_test.h"
#include "testing/program_test.h"

namespace {

using namespace jaryo::circular_linked_list;
using namespace jaryo::doubly_linked_list;
using namespace jaryo::linked_list;
using namespace jaryo::list_fixtures;
using jaryo::dot::Picture;
using jaryo::test::can_render;
using jaryo::test::capture_output;
using jaryo::test::drawing_build;
using jaryo::test::kRenderTools;
using jaryo::test::newlines;
using jaryo::test::picture_of;
using jaryo::test::pictures_taken_by;
using jaryo::test::PictureText;
using jaryo::test::ran_as;
using jaryo::test::renders_as_well_formed_svg;
using jaryo::test::run_program;
using jaryo::test::same_bytes;

std::string picture_of_list(LinkedList* list) {
    return picture_of([list](Picture* picture) { draw_list(picture, list); }).lines;
}

TEST(ListPicture, ShowsTheNodesInOrderAndTheNullEnd) {
    LinkedList* empty = linked_list_of({});
    EXPECT_TRUE(same_bytes("L NULL\n", picture_of_list(empty)));

    LinkedList* list = linked_list_of({"월", "수", "일"});
    picture_of_list(list);  // the nodes are no longer new
    EXPECT_TRUE(
        same_bytes("L -> 월\n"
                   "월\n월.link -> 수\n"
                   "수\n수.link -> 일\n"
                   "일\n일.link NULL\n",
                   picture_of_list(list)));
}

TEST(ListPicture, MarksTheNodesJustInsertedFoundAndDeleted) {
    LinkedList* list = linked_list_of({"월", "수", "일"});
    EXPECT_TRUE(
        same_bytes("L -> 월\n"
                   "월 added\n월.link -> 수\n"
                   "수 added\n수.link -> 일\n"
                   "일 added\n일.link NULL\n"
                   "legend 삽입\n",
                   picture_of_list(list)));

    ListNode* found = search_node(list, "수");
    insert_middle_node(list, found, "금");
    EXPECT_TRUE(
        same_bytes("L -> 월\n"
                   "월\n월.link -> 수\n"
                   "수 found\n수.link -> 금\n"
                   "금 added\n금.link -> 일\n"
                   "일\n일.link NULL\n"
                   "legend 찾음, 삽입\n",
                   picture_of_list(list)));

    // The deleted node shows dashed, still pointing where it pointed; a found node that is
    // then deleted shows as deleted only.
    delete_node(list, search_node(list, "금"));
    EXPECT_TRUE(
        same_bytes("L -> 월\n"
                   "월\n월.link -> 수\n"
                   "수\n수.link -> 일\n"
                   "일\n일.link NULL\n"
                   "금 removed\n금.link ..> 일\n"
                   "legend 삭제\n",
                   picture_of_list(list)));

    LinkedList* one = linked_list_of({"수"});
    picture_of_list(one);
    delete_node(one, nullptr);  // a one-node list loses its node whatever is named
    EXPECT_TRUE(same_bytes("L NULL\n수 removed\n수.link NULL\nlegend 삭제\n", picture_of_list(one)));
}

TEST(ListPicture, AFreedListShowsItsNodesRemovedInTheirOldChain) {
    LinkedList* list = linked_list_of({"월", "수"});
    picture_of_list(list);
    free_linked_list(list);
    EXPECT_TRUE(
        same_bytes("L NULL\n"
                   "월 removed\n월.link ..> 수\n"
                   "수 removed\n수.link NULL\n"
                   "legend 삭제\n",
                   picture_of_list(list)));
}

TEST(ListPicture, ReversedListPointsTheOtherWay) {
    LinkedList* list = linked_list_of({"월", "수", "금"});
    picture_of_list(list);
    reverse_list(list);
    EXPECT_TRUE(
        same_bytes("L -> 금\n"
                   "금\n금.link -> 수\n"
                   "수\n수.link -> 월\n"
                   "월\n월.link NULL\n",
                   picture_of_list(list)));
}

// Each picture's caption says what the operations since the one before did to the list.
TEST(ListPicture, ItsCaptionSaysWhatTheStepDid) {
    LinkedList* list = linked_list_of({"월", "수"});
    DoublyList* doubly = doubly_list_of({"월", "수"});
    CircularList* circular = circular_list_of({"월"});
    struct Case {
        const char* name;
        std::function<void()> step;
        std::function<void(Picture*)> draw;
        const char* caption;
    };
    const auto singly_picture = [&](Picture* picture) { draw_list(picture, list); };
    const Case cases[] = {
        {"built", [] {}, singly_picture, "월, 수 삽입"},
        {"nothing done", [] {}, singly_picture, "연결 리스트 L"},
        {"found", [&] { search_node(list, "수"); }, singly_picture, "수 탐색: 찾음"},
        {"inserted after a found node", [&] { insert_middle_node(list, search_node(list, "월"), "금"); },
         singly_picture, "월 뒤에 금 삽입"},
        {"deleted", [&] { delete_node(list, search_node(list, "금")); }, singly_picture, "금 삭제"},
        {"doubly, deleted", [&] { delete_doubly_node(doubly, search_doubly_node(doubly, "월")); },
         [&](Picture* picture) { draw_doubly_list(picture, doubly); }, "월 삭제"},
        {"circular, deleted", [&] { delete_circular_node(circular, search_circular_node(circular, "월")); },
         [&](Picture* picture) { draw_circular_list(picture, circular); }, "월 삭제"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureText picture;
        capture_output([&] {
            c.step();
            picture = picture_of(c.draw);
        });
        EXPECT_NE(picture.listed.find(std::string("\t") + c.caption), std::string::npos) << picture.listed;
    }
}

// print_list takes its picture when its line is out: the picture belongs after those bytes.
TEST(ListPicture, IsTakenByThePrintAfterItsLine) {
    LinkedList* list = linked_list_of({"월"});
    std::vector<PictureText> pictures;
    std::string printed = capture_output([&] { pictures = pictures_taken_by([list] { print_list(list); }); });
    EXPECT_TRUE(same_bytes("L = (월) \n", printed));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(same_bytes("01\t10\t0\t월 삽입", pictures[0].listed));
    EXPECT_TRUE(same_bytes("L -> 월\n월 added\n월.link NULL\nlegend 삽입\n", pictures[0].lines));
}

std::string picture_of_circular(CircularList* list) {
    return picture_of([list](Picture* picture) { draw_circular_list(picture, list); }).lines;
}

TEST(CircularListPicture, TheLastLinkComesBackToTheFirstNode) {
    EXPECT_TRUE(same_bytes("CL NULL\n", picture_of_circular(circular_list_of({}))));
    EXPECT_TRUE(same_bytes("CL -> 월\n월 added\n월.link -> 월\nlegend 삽입\n",
                           picture_of_circular(circular_list_of({"월"}))));

    CircularList* list = circular_list_of({"월", "수", "금"});
    picture_of_circular(list);
    delete_circular_node(list, search_circular_node(list, "수"));
    EXPECT_TRUE(
        same_bytes("CL -> 월\n"
                   "월\n월.link -> 금\n"
                   "금\n금.link -> 월\n"
                   "수 removed\n수.link ..> 금\n"
                   "legend 삭제\n",
                   picture_of_circular(list)));
}

std::string picture_of_doubly(DoublyList* list) {
    return picture_of([list](Picture* picture) { draw_doubly_list(picture, list); }).lines;
}

TEST(DoublyListPicture, EachNodeLinksBothWaysAndADeletedNodeKeepsItsLinks) {
    EXPECT_TRUE(same_bytes("DL NULL\n", picture_of_doubly(doubly_list_of({}))));

    DoublyList* list = doubly_list_of({"월", "수", "금"});
    picture_of_doubly(list);
    EXPECT_TRUE(
        same_bytes("DL -> 월\n"
                   "월\n월.llink NULL\n월.rlink -> 수\n"
                   "수\n수.llink -> 월\n수.rlink -> 금\n"
                   "금\n금.llink -> 수\n금.rlink NULL\n",
                   picture_of_doubly(list)));

    delete_doubly_node(list, search_doubly_node(list, "수"));
    EXPECT_TRUE(
        same_bytes("DL -> 월\n"
                   "월\n월.llink NULL\n월.rlink -> 금\n"
                   "금\n금.llink -> 월\n금.rlink NULL\n"
                   "수 removed\n수.llink ..> 월\n수.rlink ..> 금\n"
                   "legend 삭제\n",
                   picture_of_doubly(list)));
}

// The drawing build of list_edit prints what list_edit prints and takes a picture at each
// step; the last shows the reversed list.
TEST(ListProgramPictures, ListEditDrawsEachStepAndEndsWithTheReversedList) {
    jaryo::test::Outcome run;
    std::vector<PictureText> pictures = pictures_taken_by(
        [&run] { run = run_program(drawing_build(PROGRAM(list_edit)).c_str(), newlines(5)); });
    EXPECT_TRUE(ran_as(run, run_program(PROGRAM(list_edit), newlines(5)).out));
    ASSERT_EQ(pictures.size(), 5u);
    EXPECT_TRUE(
        same_bytes("L -> 월\n월\n월.link -> 수\n수 found\n수.link -> 일\n일\n일.link NULL\nlegend 찾음\n",
                   pictures[1].lines));
    EXPECT_TRUE(
        same_bytes("L -> 금\n"
                   "금\n금.link -> 수\n"
                   "수\n수.link -> 월\n"
                   "월\n월.link NULL\n",
                   pictures[4].lines));
}

// --- Where Graphviz puts the nodes ---

// A node box of the rendered picture: its mark and the middle of its box.
struct PlacedNode {
    std::string mark;
    double x;
    double y;
};

// The node boxes of `dot` rendered to SVG, in the order drawn (the named pointers left out).
std::vector<PlacedNode> placed_nodes(const std::string& dot) {
    std::string svg;
    EXPECT_TRUE(renders_as_well_formed_svg(dot, &svg));
    std::vector<PlacedNode> nodes;
    const std::string start = "class=\"node ";
    for (std::size_t at = svg.find(start); at != std::string::npos; at = svg.find(start, at + 1)) {
        const std::string mark =
            svg.substr(at + start.size(), svg.find('"', at + start.size()) - at - start.size());
        const std::size_t title = svg.find("<title>", at) + 7;
        if (svg[title] != 'n' && svg[title] != 'g') continue;  // a named pointer
        const std::size_t points = svg.find("points=\"", title) + 8;
        // The box's first corner, the one below it and the one across: x1,y1 x1,y2 x2,y2.
        double x1 = 0, y1 = 0, y2 = 0, x2 = 0;
        if (std::sscanf(svg.c_str() + points, "%lf,%lf %*f,%lf %lf", &x1, &y1, &y2, &x2) != 4) continue;
        nodes.push_back({mark, (x1 + x2) / 2, (y1 + y2) / 2});
    }
    return nodes;
}

// How far apart, in points, the middles of two nodes of one row may stand up or down: Graphviz
// lets a long row slope by a point a node, where a staircase climbs a node's height (30) a step.
constexpr double kRowSlack = 5;

// Each list of four nodes, the second deleted, as its picture draws it: the live nodes stand in
// one row from left to right (no staircase, whatever the links back), and the deleted node
// stays where it was: beside the node before it, short of the node after it.
TEST(ListLayout, TheNodesStandInOneRowAndADeletedNodeStaysInItsPlace) {
    JARYO_SKIP_WITHOUT(can_render(), kRenderTools);
    LinkedList* singly = linked_list_of({"월", "수", "목", "금"});
    DoublyList* doubly = doubly_list_of({"월", "수", "목", "금"});
    CircularList* circular = circular_list_of({"월", "수", "목", "금"});
    struct Case {
        const char* name;
        std::function<void()> delete_second;
        std::function<void(Picture*)> draw;
    };
    const Case cases[] = {
        {"singly", [&] { delete_node(singly, search_node(singly, "수")); },
         [&](Picture* picture) { draw_list(picture, singly); }},
        {"doubly", [&] { delete_doubly_node(doubly, search_doubly_node(doubly, "수")); },
         [&](Picture* picture) { draw_doubly_list(picture, doubly); }},
        {"circular", [&] { delete_circular_node(circular, search_circular_node(circular, "수")); },
         [&](Picture* picture) { draw_circular_list(picture, circular); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlacedNode> nodes;
        capture_output([&] {
            nodes = placed_nodes(picture_of(c.draw).dot);
            c.delete_second();
        });
        ASSERT_EQ(nodes.size(), 4u);
        for (std::size_t i = 1; i < nodes.size(); i++) {
            EXPECT_NEAR(nodes[i].y, nodes[0].y, kRowSlack) << "node " << i;
            EXPECT_GT(nodes[i].x, nodes[i - 1].x) << "node " << i;
        }
        capture_output([&] { nodes = placed_nodes(picture_of(c.draw).dot); });
        std::vector<PlacedNode> live;
        std::vector<PlacedNode> removed;
        for (const PlacedNode& node : nodes) (node.mark == "removed" ? removed : live).push_back(node);
        ASSERT_EQ(live.size(), 3u);
        ASSERT_EQ(removed.size(), 1u);
        EXPECT_NEAR(live[1].y, live[0].y, kRowSlack);
        EXPECT_NEAR(live[2].y, live[0].y, kRowSlack);
        EXPECT_GT(removed[0].x, live[0].x - kRowSlack);  // beside the node before it, not further left
        EXPECT_LT(removed[0].x, live[1].x);
    }
}

// No arrow of the lists' pictures runs through a text: the way back of the circular list and
// the llinks of the doubly linked list run below the row.
TEST(ListProgramPictures, NoArrowRunsThroughAText) {
    JARYO_SKIP_WITHOUT(can_render(), kRenderTools);
    for (const char* program :
         {PROGRAM(list_build), PROGRAM(list_edit), PROGRAM(circular_list), PROGRAM(doubly_list)}) {
        SCOPED_TRACE(program);
        std::vector<PictureText> pictures =
            pictures_taken_by([&] { run_program(drawing_build(program).c_str(), newlines(64)); });
        EXPECT_FALSE(pictures.empty());
        EXPECT_EQ(jaryo::test::texts_crossed_in(pictures), std::vector<std::string>{});
    }
}

}  // namespace
