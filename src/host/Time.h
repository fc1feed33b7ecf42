#pragma once
// The frame clock as components see it. Game time is scaled by timeScale; real time is not.
#include "host/EngineAccess.h"

namespace Baizora {

class Time {
public:
    // Scaled seconds of the current frame (0 while paused).
    float deltaTime() const { return m_deltaTime; }
    // Unscaled seconds of the current frame.
    float unscaledDeltaTime() const { return m_unscaledDeltaTime; }
    // Length of one physics step in seconds (scaled game time).
    float fixedDeltaTime() const { return m_fixedDeltaTime; }
    // Scaled seconds since start-up.
    double time() const { return m_time; }
    // Unscaled seconds since start-up.
    double realtimeSinceStartup() const { return m_realTime; }
    long frameCount() const { return m_frameCount; }

    // 0 pauses game time, physics, and the routines and tweens that run in game time; 1 is normal speed.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }
    // Frames per second the windowed loop aims at; headless runs ignore it.
    int targetFrameRate() const { return m_targetFrameRate; }
    void setTargetFrameRate(int fps) { m_targetFrameRate = fps; }

private:
    friend class EngineAccess<Time>;

    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    float m_fixedDeltaTime = 1.0f / 240.0f;
    double m_time = 0.0;
    double m_realTime = 0.0;
    long m_frameCount = 0;
    float m_timeScale = 1.0f;
    int m_targetFrameRate = 60;
};

}  // namespace Baizora
