// The About window: title, version, contact address with a mail link, and a
// ring of subject pictures around a turning ring that closes the window.
#pragma once

#include "kit/controls.h"

#include <QUrl>

class AboutWindow : public kit::Form {
public:
    AboutWindow();

    kit::Label Метка2;
    kit::Label Метка5;
    kit::Label Метка7;
    kit::TextBox Текст1;
    kit::PictureBox Рисунок1;
    kit::Array<kit::Image> Изображение1;
    kit::Image Изображение2;
    kit::Array<kit::Image> Изображение3;
    kit::Timer Часы1;

    void Form_Load() override;

    // The mail link to the configured address with the program's title as subject.
    static QUrl ссылкаПисьма();

private:
    void Часы1_Timer();
    int m_кадр = 0;     // frame of the turning ring shown next
    int m_позиция = 0;  // ring picture that carries the frame
};
