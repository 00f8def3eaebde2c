/*
 * Turns a start position and a list of points into a curve that can be sampled at an even speed.
 * The constructor stores the points behind a placeholder for the start, and Begin fills that in
 * and measures the curve into a table of running lengths. PositionAt and DirectionAt then share
 * PlaceAt, which searches the table to turn progress into a segment and a curve parameter, and
 * evaluate the curve there. Begin has to run before these two give places along the path.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace Engine {
namespace {

// Samples per curved segment for the length table; straight segments need only their ends.
constexpr std::size_t CurveSamples = 64;

// Runs from p[1] at t = 0 to p[2] at t = 1; p[0] and p[3] only shape the bend, so neighbouring
// segments meet at their shared point.
glm::vec3 CatmullRom(const glm::vec3 (&p)[4], float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * (2.0f * p[1] + (p[2] - p[0]) * t + (2.0f * p[0] - 5.0f * p[1] + 4.0f * p[2] - p[3]) * t2 +
                   (3.0f * p[1] - p[0] - 3.0f * p[2] + p[3]) * t3);
}

glm::vec3 CatmullRomTangent(const glm::vec3 (&p)[4], float t) {
    return 0.5f * ((p[2] - p[0]) + 2.0f * (2.0f * p[0] - 5.0f * p[1] + 4.0f * p[2] - p[3]) * t +
                   3.0f * (3.0f * p[1] - p[0] - 3.0f * p[2] + p[3]) * t * t);
}

glm::vec3 Bezier(const glm::vec3* p, float t) {
    const float u = 1.0f - t;
    return u * u * u * p[0] + 3.0f * u * u * t * p[1] + 3.0f * u * t * t * p[2] + t * t * t * p[3];
}

glm::vec3 BezierTangent(const glm::vec3* p, float t) {
    const float u = 1.0f - t;
    return 3.0f * u * u * (p[1] - p[0]) + 6.0f * u * t * (p[2] - p[1]) + 3.0f * t * t * (p[3] - p[2]);
}

} // namespace

TweenPath::TweenPath(PathType type, std::vector<glm::vec3> points) : _type(type) {
    if (points.empty()) throw std::invalid_argument("a path needs at least one point");
    if (type == PathType::CubicBezier && points.size() % 3 != 0) {
        throw std::invalid_argument("a Bezier path takes (control, control, end) triples");
    }
    // One extra place for the start, which makes six Bezier points seven: segment 0 reads indices
    // 0 to 3 and segment 1 reads 3 to 6, sharing point 3.
    _points.reserve(points.size() + 1);
    _points.emplace_back(0.0f);
    _points.insert(_points.end(), points.begin(), points.end());
}

std::size_t TweenPath::SegmentCount() const {
    return _type == PathType::CubicBezier ? (_points.size() - 1) / 3 : _points.size() - 1;
}

void TweenPath::Begin(const glm::vec3& start) {
    _points.front() = start;
    const std::size_t samples = _type == PathType::Linear ? 1 : CurveSamples;
    // Starting again from a single zero lets a repeated Begin discard the earlier measurements.
    _lengths.assign(1, 0.0f);
    _lengths.reserve(SegmentCount() * samples + 1);
    glm::vec3 previous = start;
    for (std::size_t segment = 0; segment < SegmentCount(); ++segment) {
        for (std::size_t i = 1; i <= samples; ++i) {
            const glm::vec3 point = PointOf(segment, static_cast<float>(i) / static_cast<float>(samples));
            _lengths.push_back(_lengths.back() + glm::distance(previous, point));
            previous = point;
        }
    }
}

void TweenPath::CatmullRomPoints(std::size_t segment, glm::vec3 (&out)[4]) const {
    const std::size_t last = _points.size() - 1;
    out[1] = _points[segment];
    out[2] = _points[segment + 1];
    // With only a start at 0 and a point at 4, the outer points become -4 and 8, and the curve is
    // an even straight line.
    out[0] = segment > 0 ? _points[segment - 1] : 2.0f * out[1] - out[2];
    out[3] = segment + 2 <= last ? _points[segment + 2] : 2.0f * out[2] - out[1];
}

glm::vec3 TweenPath::PointOf(std::size_t segment, float t) const {
    switch (_type) {
    case PathType::Linear:
        return glm::mix(_points[segment], _points[segment + 1], t);
    case PathType::CatmullRom: {
        glm::vec3 p[4];
        CatmullRomPoints(segment, p);
        return CatmullRom(p, t);
    }
    case PathType::CubicBezier:
        return Bezier(&_points[segment * 3], t);
    }
    return _points[segment];
}

glm::vec3 TweenPath::TangentOf(std::size_t segment, float t) const {
    switch (_type) {
    case PathType::Linear:
        return _points[segment + 1] - _points[segment];
    case PathType::CatmullRom: {
        glm::vec3 p[4];
        CatmullRomPoints(segment, p);
        return CatmullRomTangent(p, t);
    }
    case PathType::CubicBezier:
        return BezierTangent(&_points[segment * 3], t);
    }
    return glm::vec3(0.0f);
}

// For a linear path through 0, 1 and 4 the table is 0, 1, 4. Progress 0.5 is distance 2, which
// falls in sample 2, a third of the way from 1 to 4, so the result is segment 1 at 1/3, position
// 2.
TweenPath::Place TweenPath::PlaceAt(float progress) const {
    const std::size_t samples = _lengths.size() - 1;
    const float distance = std::clamp(progress, 0.0f, 1.0f) * Length();
    // The first sample at or beyond the distance; the one before it is at or below.
    const auto above = std::lower_bound(_lengths.begin() + 1, _lengths.end(), distance);
    const std::size_t sample = std::min(static_cast<std::size_t>(above - _lengths.begin()), samples);
    const float from = _lengths[sample - 1];
    const float span = _lengths[sample] - from;
    // Coincident points give a span of zero, which must not be divided by.
    const float within = span > 0.0f ? (distance - from) / span : 0.0f;
    const std::size_t perSegment = samples / SegmentCount();
    // Sample 64 of a curve still belongs to segment 0, at its very end; sample 65 is the first of
    // segment 1.
    const std::size_t segment = (sample - 1) / perSegment;
    const float step = static_cast<float>((sample - 1) % perSegment) + within;
    return {segment, step / static_cast<float>(perSegment)};
}

glm::vec3 TweenPath::PositionAt(float progress) const {
    // Until Begin has measured the path there is no table to search.
    if (_lengths.size() < 2) return _points.front();
    const Place place = PlaceAt(progress);
    return PointOf(place.segment, place.along);
}

glm::vec3 TweenPath::DirectionAt(float progress) const {
    if (_lengths.size() < 2) return glm::vec3(0.0f);
    const Place place = PlaceAt(progress);
    const glm::vec3 tangent = TangentOf(place.segment, place.along);
    const float length = glm::length(tangent);
    // The tangent's length depends on the curve's parameter, so only its direction is kept; a
    // near-zero one cannot be normalised.
    return length > 1e-6f ? tangent / length : glm::vec3(0.0f);
}

} // namespace Engine
