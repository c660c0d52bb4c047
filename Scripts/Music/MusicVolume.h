#pragma once

// Sets the background music's volume wherever the music is: the live player, else the audio
// source of the object named "BackgroundMusic", else nowhere.
void ApplyMusicVolume(float volume);
