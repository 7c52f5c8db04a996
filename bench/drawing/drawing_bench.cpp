// Per-frame CPU cost of drawing mode's two hot paths: an area receiving a continuous scribble
// (marks cut, coverage tested, marks growing and settling) and an outline being traced.
// The baseline beside each is the same work without what the game adds on top (no growth and
// settling; a bare cursor), so the reports read as ratios.
#include <benchmark/benchmark.h>

#include <cmath>

#include "game/drawing/color_area.h"
#include "game/drawing/game_utility.h"
#include "game/drawing/master_outline.h"
#include "game/drawing/spline.h"

namespace {

using namespace game;

constexpr float DT = 1.0f / 60.0f;

// Counts settled marks instead of drawing them: the CPU side of painting.
struct CountingTarget : AreaPaintTarget {
    size_t vertices = 0;
    void Clear(glm::vec4) override {}
    void DrawMarks(const MeshData& marks, glm::vec4) override { vertices += marks.vertices.size(); }
};

std::vector<glm::vec2> Circle(float radius, int points) {
    std::vector<glm::vec2> polygon;
    for (int i = 0; i < points; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        polygon.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    return polygon;
}

std::vector<glm::vec2> Grid(float half, float step) {
    std::vector<glm::vec2> points;
    for (float x = -half; x <= half; x += step)
        for (float y = -half; y <= half; y += step) points.emplace_back(x, y);
    return points;
}

// The pencil position of frame `frame`: a zig-zag scribble moving about 4 units per frame.
glm::vec2 Scribble(int frame) {
    const float t = static_cast<float>(frame) * 0.05f;
    return {25.0f * std::sin(t * 7.0f), 25.0f * std::sin(t * 1.3f)};
}

void BM_AreaScribbleFrame(benchmark::State& state) {
    ColorArea area;
    area.Initialize(Circle(30.0f, 180), true);
    area.SetAreaPoints(Grid(20.0f, 5.0f));
    auto target = std::make_unique<CountingTarget>();
    CountingTarget* counter = target.get();
    area.SetPaintTarget(std::move(target));
    int frame = 0;
    for (auto _ : state) {
        const glm::vec2 from = Scribble(frame), to = Scribble(frame + 1);
        area.Draw(area.ClosestPoint(from), area.ClosestPoint(to));
        area.LateUpdate(DT);
        if (++frame % 600 == 0) area.SetAreaPoints(Grid(20.0f, 5.0f));  // keep the coverage test busy
    }
    benchmark::DoNotOptimize(counter->vertices);
    state.counters["liveMarks"] = static_cast<double>(area.LiveMarks().size());
}
BENCHMARK(BM_AreaScribbleFrame);

// Baseline: only cutting the movement into marks and building their mesh, as a renderer of
// fixed strokes would.
void BM_AreaScribbleBaseline(benchmark::State& state) {
    std::vector<DrawSegment> marks;
    MeshData mesh;
    int frame = 0;
    for (auto _ : state) {
        marks.clear();
        AppendDrawSegments(Scribble(frame), Scribble(frame + 1), marks);
        BuildMarkMesh(marks, mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
        ++frame;
    }
}
BENCHMARK(BM_AreaScribbleBaseline);

std::vector<SplineCurve> OutlineCurves() {
    std::vector<ControlPoint> points;
    for (int i = 0; i < 24; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 24.0f;
        points.push_back({{35.0f * std::cos(a), 30.0f * std::sin(a)},
                          i % 6 == 0 ? TangentMode::Corner : TangentMode::Smooth});
    }
    const Spline spline(points, true, 1.0f);
    return GameUtility::ToMultiCurves(spline, false);
}

void BM_OutlineTraceFrame(benchmark::State& state) {
    MasterOutline outline;
    const auto curves = OutlineCurves();
    outline.Initialize(curves);
    const float step = 68.0f * DT;  // full tracing speed
    for (auto _ : state) {
        if (outline.IsCompleted()) outline.ResetState();
        outline.Draw(step);
        benchmark::DoNotOptimize(outline.GetCurrentPosition());
        benchmark::DoNotOptimize(outline.GetDrawLength());
    }
}
BENCHMARK(BM_OutlineTraceFrame);

// Baseline: the bare cursor over the same polyline.
void BM_OutlineCursorBaseline(benchmark::State& state) {
    const auto curves = OutlineCurves();
    MoveAlongPath cursor;
    cursor.points = curves.front().points;
    cursor.SetAsStartPoint();
    const float step = 68.0f * DT;
    for (auto _ : state) {
        if (cursor.isCompleted) cursor.SetAsStartPoint();
        cursor.Step(step);
        benchmark::DoNotOptimize(cursor.currentPosition);
    }
}
BENCHMARK(BM_OutlineCursorBaseline);

}  // namespace

BENCHMARK_MAIN();
