#include "game/audio/Jukebox.h"

#include "host/AudioSource.h"
#include "host/Fields.h"
#include "host/GameObject.h"
#include "host/World.h"

namespace Baizora {

void Jukebox::visitFields(FieldVisitor& v) {
    v.field("songs", songs);
}

void Jukebox::start() {
    m_listPicker = std::make_unique<ListPicker>(static_cast<int>(songs.size()), world().random());
    playRandomSong();
}

void Jukebox::update() {
    auto source = gameObject().getComponent<AudioSource>();
    if (source && !source->isPlaying()) playRandomSong();
}

void Jukebox::playRandomSong() {
    auto source = gameObject().getComponent<AudioSource>();
    if (!source || !m_listPicker) return;
    const int i = m_listPicker->pickRandomIndex();
    if (i < 0) return;
    source->clip = songs[static_cast<std::size_t>(i)];
    source->play();
}

}  // namespace Baizora
