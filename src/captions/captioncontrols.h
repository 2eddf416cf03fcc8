#pragma once

#include "captions/captionsequence.h"

#include <QStringList>

struct FontChoice;

// The caption window's style controls as the caption runner reads them, at
// the moment of use: an unsaved change acts at once. And the window's
// preview label, which copies the caption.
class CaptionControls {
public:
    virtual ~CaptionControls() = default;

    virtual CaptionMode mode() const = 0;
    // 左移速度: pixels a step moves the caption.
    virtual int moveStep() const = 0;
    // 跳跃速度 as typed: milliseconds between steps.
    virtual QString jumpText() const = 0;
    // 水平坐标: the caption's top, range-checked.
    virtual int captionTop() const = 0;
    // 切换时间 in minutes.
    virtual int switchTime() const = 0;
    // 隐藏台标和时间: logo and clock give way to a visible caption.
    virtual bool hidesLogoAndClock() const = 0;
    // The captions' texts in grid order: what loop and once mode show.
    virtual QStringList captionTexts() const = 0;

    virtual void setPreviewVisible(bool visible) = 0;
    // The preview copies the caption's text, its left figure and its font.
    virtual void copyCaptionToPreview(const QString &text, int left, const FontChoice &font) = 0;
};
