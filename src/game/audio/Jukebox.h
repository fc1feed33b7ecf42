#pragma once
// Plays its songs one after another through this object's audio source, in random order with no
// song repeated before every song has played. An AudioVolume beside it makes the music follow the
// sound setting.
#include <memory>
#include <vector>

#include "game/audio/ListPicker.h"
#include "host/AudioClip.h"
#include "host/AudioSource.h"
#include "host/Component.h"
#include "host/Ref.h"

namespace Baizora {

class Jukebox final : public Component {
public:
    std::vector<AudioClipRef> songs;

    void visitFields(FieldVisitor& v) override;
    void playRandomSong();

protected:
    void start() override;
    void update() override;

private:
    std::unique_ptr<ListPicker> m_listPicker;
    Ref<AudioSource> m_source;  // this object's, found on the first frame
};

}  // namespace Baizora
