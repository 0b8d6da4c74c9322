#pragma once

#include <QString>

// Points the program at the real content pack that scripts/run builds into
// the build folder, for the benchmarks whose cost depends on real tables;
// restores the full-size content folder afterwards.
class FullPack {
public:
    FullPack();
    ~FullPack();
    FullPack(const FullPack&) = delete;
    FullPack& operator=(const FullPack&) = delete;

    // False when the pack has not been built yet.
    bool available() const { return available_; }

private:
    QString previousAppDir_;
    bool available_ = false;
};
