#pragma once

#include "HostFixture.h"

#include "host/core/Input.h"
#include "host/core/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiSystem.h"

// Screens without a display: a 1920x1080 screen, a canvas at scale 1 (canvas units are screen
// pixels, origin bottom-left), input injected and replayed by the frame loop.
class UiFixture : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host::Screen::Reset();
        host::UiSystem::Reset();
        host::UiSystem::Install(nullptr);
        canvasRect = host::RectTransform::CreateObject("Canvas");
        canvas = canvasRect->gameObject()->AddComponent<host::Canvas>();
        canvas->UpdateRootRect();
    }

    void TearDown() override
    {
        HostFixture::TearDown();
        host::UiSystem::Reset();
        host::Screen::Reset();
    }

    // A rectangle with its bottom-left corner at (x, y) of the canvas.
    host::RectTransform* Box(const char* name, host::GameObject* parent, float x, float y, float w, float h)
    {
        host::RectTransform* rt = host::RectTransform::CreateObject(name, parent ? parent : canvasRect->gameObject());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({x, y});
        rt->SetSizeDelta({w, h});
        return rt;
    }

    host::Image* ImageBox(const char* name, host::GameObject* parent, float x, float y, float w, float h)
    {
        return Box(name, parent, x, y, w, h)->gameObject()->AddComponent<host::Image>();
    }

    static void Click(host::Vector2 p)
    {
        host::Input::InjectClick(p);
        host::App::Step();
    }

    // Press at `from`, move to `to` in `steps` frames, release there.
    static void Drag(host::Vector2 from, host::Vector2 to, int steps = 5)
    {
        host::Input::InjectPointerDown(from);
        host::App::Step();
        for (int i = 1; i <= steps; ++i) {
            host::Input::InjectPointerMove(host::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            host::App::Step();
        }
        host::Input::InjectPointerUp(to);
        host::App::Step();
    }

    host::RectTransform* canvasRect = nullptr;
    host::Canvas* canvas = nullptr;
};
