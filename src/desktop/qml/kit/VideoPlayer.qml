import QtQuick
import QtMultimedia

VideoOutput {
    id: output

    readonly property QtObject video: parent.video
    readonly property bool playing: video.on && visible

    onPlayingChanged: playing ? player.play() : player.pause()

    MediaPlayer {
        id: player

        source: output.video.text
        videoOutput: output
        loops: MediaPlayer.Infinite
        onMediaStatusChanged: {
            if (mediaStatus !== MediaPlayer.LoadedMedia)
                return;
            output.video.markPrepared();
            if (output.playing)
                play();
        }
    }
}
