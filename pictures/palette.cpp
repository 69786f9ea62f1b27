// The palette: the look of each mark and the legend below a picture.
#include "pictures/palette.h"

#include "pictures/runtime.h"

#include <cstdio>
#include <cstring>

namespace jaryo::dot {

// The one palette of every picture (pictures/PALETTE.md): a light fill and a darker line of
// the same colour, one meaning per colour; an outline's style and width that tell the marks
// apart without their colours (the fills that look alike to a reader who tells red from green
// poorly differ in it); and the words a legend may name it by: its usual word first, then the
// words lessons use for the same meaning.
const Look kLooks[kMarkCount] = {
    {"#ffffff", "#37474f", "#212121", "solid", 1, "plain", {nullptr}},  // none
    {"#c8e6c9",
     "#2e7d32",
     "#1b5e20",
     "solid",
     3,
     "found",
     {"찾음", "방금 방문", "지금 출력한 원소", "지금 출력한 학년", "지금 출력한 것", "출력한 부분",
      "peek으로 본 원소", "지금 고른 정점", "방금 방문한 정점", "방금 출력한 노드",
      "이번 단계에 S에 넣은 정점", "피벗", "최솟값", "균형이 깨진 노드", nullptr}},
    {"#bbdefb",
     "#1565c0",
     "#0d47a1",
     "solid",
     2,
     "added",
     {"삽입", "지금 시작한 호출", "새로 쓴 원소", "바꾼 문자", "바뀐 포인터", "줄어든 거리",
      "줄어든 거리와 그 간선", "내려가 자리 잡은 마지막 원소", "옮겨 온 키", "C에 붙인 항",
      "버킷에서 꺼내 담은 원소", nullptr}},
    {"#ef9a9a",
     "#c62828",
     "#7f0000",  // darker than the others' texts: the red fill is deeper
     "dashed",
     2,
     "removed",
     {"삭제", "값을 반환하는 호출", "꺼낸 원소", "버킷에서 꺼낸 원소", nullptr}},
    {"#ffe0b2",
     "#ef6c00",
     "#e65100",
     "solid",
     2,
     "compared",
     {"비교",
      "비교·이동",
      "탐색한 노드",
      "비교한 원소",
      "지금 읽은 문자",
      "이동",
      "멈춘 자리: NUL",
      "회전한 노드",
      "한 칸 올라간 자식",
      "한 칸 내려간 부모",
      "A의 행과 열 (거쳐 가는 길이)",
      "B의 행과 열 (거쳐 가는 길이)",
      "C의 행과 열 (거쳐 가는 길이)",
      "D의 행과 열 (거쳐 가는 길이)",
      "E의 행과 열 (거쳐 가는 길이)",
      "비교 후 교환",
      "비교만 (교환 없음)",
      "교환한 두 원소",
      "병합한 부분",
      "끼워 넣은 원소",
      "자리를 옮긴 원소",
      "비교한 두 항",
      "이미 제자리인 최솟값",
      "한 칸 오른쪽으로 민 원소",
      "위로 옮겨 온 키",
      nullptr}},
    {"#e1bee7",
     "#6a1b9a",
     "#4a148c",
     "dotted",
     2,
     "waiting",
     {"대기", "스택에 있는 정점", "큐에 있는 정점", "끼워 넣을 원소", nullptr}},
    {"#cfd8dc",
     "#455a64",
     "#263238",
     "solid",
     1,
     "settled",
     {"완료", "제자리", "정렬된 부분", "방문함", "S에 든 정점", "합산한 폴더", "검색한 블록", "읽은 문자",
      "출력한 문자", "센 바이트", "출력한 노드", "방문을 마친 정점, 탐색 트리의 간선", nullptr}},
    {"#f5f5f5",
     "#b0bec5",
     "#9e9e9e",
     "dotted",
     1,
     "unused",
     {"빈 자리", "검색 범위 밖", "아직 채우지 않은 원소", "분할 범위 밖", "이번 병합 밖", "다른 부분 리스트",
      "값을 꺼낸 자리", nullptr}},
    {"#b2dfdb", "#00796b", "#004d40", "dashed", 1, "first_part", {"왼쪽 부분", "피벗보다 작음", nullptr}},
    {"#f8bbd0", "#c2185b", "#880e4f", "dotted", 3, "second_part", {"오른쪽 부분", "피벗 이상", nullptr}},
};

const Look& look_of(Mark mark) {
    return kLooks[static_cast<int>(mark)];
}

int thickest_outline() {
    int thickest = 0;
    for (const Look& look : kLooks)
        if (look.pen > thickest) thickest = look.pen;
    return thickest;
}

void write_cell_outline(std::FILE* out, const Look& look) {
    std::fprintf(out, " border=\"%d\"", look.pen);
    if (std::strcmp(look.dash, "solid") != 0) std::fprintf(out, " style=\"%s\"", look.dash);
}

const char* node_style(const Look& look) {
    if (std::strcmp(look.dash, "solid") == 0) return "filled";
    return std::strcmp(look.dash, "dashed") == 0 ? "filled,dashed" : "filled,dotted";
}

// The look of a shape with this mark, noted for the legend.
const Look& use_look(Picture* picture, Mark mark) {
    picture->marks_shown[static_cast<int>(mark)] = true;
    return look_of(mark);
}

// Below the picture, in one row: a swatch and a word for each mark it shows, then the line
// saying what it left out, if it left out anything.
void draw_legend(Picture* picture) {
    bool any = false;
    for (int m = 1; m < kMarkCount; m++) any = any || picture->marks_shown[m];
    const bool left_out = left_out_any(picture);
    if (!any && !left_out) return;
    std::fputs("  graph [labelloc=b label=<<table border=\"0\" cellspacing=\"4\"><tr>", picture->dot);
    for (int m = 1; m < kMarkCount; m++) {
        if (!picture->marks_shown[m]) continue;
        const Look& look = kLooks[m];
        std::fprintf(picture->dot, "<td bgcolor=\"%s\" color=\"%s\" width=\"14\" height=\"14\"", look.fill,
                     look.line);
        write_cell_outline(picture->dot, look);
        std::fputs("> </td><td align=\"left\"><font point-size=\"11\">", picture->dot);
        if (picture->mark_words[m][0] != '\0') {
            write_text(picture->dot, picture->mark_words[m]);
        } else {
            std::fputs(look.words[0], picture->dot);  // already UTF-8
        }
        std::fputs("</font></td>", picture->dot);
    }
    if (left_out) {
        if (any) std::fputs("<td width=\"10\"></td>", picture->dot);  // a space after the marks
        std::fputs("<td align=\"left\"><font point-size=\"11\">", picture->dot);
        write_left_out(picture);
        std::fputs("</font></td>", picture->dot);
    }
    std::fputs("</tr></table>>];\n", picture->dot);
}

const char* mark_name(Mark mark) {
    return look_of(mark).name;
}

const char* mark_fill(Mark mark) {
    return look_of(mark).fill;
}

const char* const* mark_words(Mark mark) {
    return look_of(mark).words;
}

void name_mark(Picture* picture, Mark mark, const char* word) {
    copy_text(picture->mark_words[static_cast<int>(mark)], word, kLabelRoom);
}

}  // namespace jaryo::dot
