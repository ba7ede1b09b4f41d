#pragma once
// Small operations that many screens call around the scene base: a layer sliding out to the
// left, touch and window measures, flings and selections of lists, and the pops of a result
// row's icon and number.

namespace engine {
class CCNode;
class CCObject;
class CCTouch;
class CCPoint;
} // namespace engine

class BitmapLabelEx;
class PullDown;
class ResultItemCell;
class ScrlObjectList;

// The layer moves from (0, 0) to (-window width, 0) with an ease-out move after the delay.
void slideLayerOutLeft(int layerIndex, float duration, float delay);
// The touch's view location in GL coordinates.
engine::CCPoint touchToGl(engine::CCTouch* touch);
// The window width in whole points.
int getWinWidth();
// `node` swells to 1.2 and back over 0.2 s; every glyph of `label` settles to 1 then shrinks to
// 0.8. Either may be null.
void popTwoNodes(engine::CCNode* node, BitmapLabelEx* label);

// At a touch's end on a list that takes touches (not locked): a move mostly sideways (its x part
// not 0 and at least as large as its y part) drops the tapped cell and flings the list with
// the x part of previous minus current point. Answers whether the list takes touches.
bool flingListOnTouchEnd(ScrlObjectList* list, engine::CCTouch* touch);
// Selects the drop-down list's item that is the object, which reports the selection to the
// list's owner; nothing when the object is not one of its items.
void selectListEntry(PullDown* list, engine::CCObject* object);

// Refreshes the row's icon, then the icon and its second node show at once, swell to 1.25 over
// 0.2 s and come back to 1 over 0.1 s; the main node does the same and then tells the row.
void playResultItemAppear(ResultItemCell* cell);
// The row is marked ready and no part of its icon runs an action any more.
bool isResultItemReady(ResultItemCell* cell);
