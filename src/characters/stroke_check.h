#pragma once

#include <QPolygonF>

#include <vector>

// Judging a learner's writing against a character's stroke medians: one
// polyline per stroke, in writing order and writing direction.
//
// Both come in pad pixels: the page maps the medians into the pad the way
// it draws the trace outline. A pixel or so of pointer wobble is forgiven
// however much the drawing has to be magnified to match. The drawing is
// fitted onto the medians, so a character written small, large, stretched
// or off centre is judged on its shape and order alone: by mapping the
// drawing's bounds onto the medians' bounds (also with one drawn or one
// model stroke left out, so a stray or a missing stroke cannot spoil the
// fit), or taking it as drawn, then refitting to the strokes that matched.
// A flat box, such as that of 一, is scaled like its long side; a drawing
// is magnified at most eightfold, so a dot stays a dot.

enum class StrokeFault {
    None,
    WrongDirection, // right place and shape, drawn from the wrong end
    WrongShape,     // matched a model stroke, but too far from its shape
    WrongOrder,     // right, but drawn before a stroke that comes first
    Extra,          // matches no model stroke
    Missing,        // a model stroke nobody drew (only in WritingFault)
};

// A stroke at fault in several ways shows the first of shape, direction and
// order.
struct DrawnStrokeResult {
    int modelStroke = -1; // index of the model stroke it matched, -1 if none
    StrokeFault fault = StrokeFault::None;
};

// The thing to tell the learner first. `stroke` counts from 1: the drawn
// stroke's place in drawing order (as numbered on the pad), or for Missing
// the model stroke's place in writing order; 0 with None.
struct WritingFault {
    StrokeFault fault = StrokeFault::None;
    int stroke = 0;
};

struct WritingCheck {
    std::vector<DrawnStrokeResult> drawn; // one per drawn stroke, in drawing order
    std::vector<int> missing;             // model strokes nobody drew, ascending
    int modelStrokeCount = 0;

    // Drawn strokes without a fault; at most modelStrokeCount.
    int rightCount() const;
    bool allRight() const;
    // The first faulty drawn stroke, else the first missing one.
    WritingFault firstFault() const;
};

WritingCheck checkWriting(const std::vector<QPolygonF>& drawn, const std::vector<QPolygonF>& model);
