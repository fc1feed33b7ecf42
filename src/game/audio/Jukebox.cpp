/*
 * Keeps music going by polling the source each frame and starting another random song once it is
 * silent.
 */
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
    m_source = gameObject().getComponent<AudioSource>();
    // The picker's size is fixed here, so songs must not shrink afterwards or an index could run
    // past its end.
    m_listPicker = std::make_unique<ListPicker>(static_cast<int>(songs.size()), world().random());
    playRandomSong();
}

void Jukebox::update() {
    if (const AudioSource* source = m_source.get(); source && !source->isPlaying()) playRandomSong();
}

void Jukebox::playRandomSong() {
    AudioSource* source = m_source.get();
    if (!source || !m_listPicker) return;
    const int i = m_listPicker->pickRandomIndex();
    // An empty song list yields -1.
    if (i < 0) return;
    source->clip = songs[static_cast<std::size_t>(i)];
    source->play();
}

}  // namespace Baizora
