// The help content: 25 topics (list title and text) and the text shown when
// the list's text matches no title. Texts are UTF-8 with CR LF line breaks.
#pragma once

namespace info {

struct HelpTopic {
    const char* title;
    const char* text;
};

constexpr int kHelpTopicCount = 25;
extern const HelpTopic kHelpTopics[kHelpTopicCount];
extern const char* const kHelpFallback;

}  // namespace info
