#pragma once

// The audio library the course is written against: streams from files or
// memory, decoding streams for level measurement, one output device, and
// recording from an input with a callback. Our own implementation over SDL
// (output and capture) and libsndfile (MP3 and WAV decoding).
//
// Every stream plays in 16-bit stereo at 44100 Hz as far as callers can
// tell: lengths and positions are bytes of that form, whatever the file.

#include <cstdint>

using DWORD = std::uint32_t;
using QWORD = std::uint64_t;
using BOOL = int;
using HSTREAM = DWORD;
using HRECORD = DWORD;

constexpr DWORD BASS_STREAM_DECODE = 0x200000;
constexpr DWORD BASS_INPUT_OFF = 0x10000;
constexpr DWORD BASS_INPUT_ON = 0x20000;
constexpr DWORD BASS_INPUT_TYPE_MASK = 0xFF000000;
constexpr DWORD BASS_POS_BYTE = 0;
constexpr DWORD BASS_ACTIVE_STOPPED = 0;
constexpr DWORD BASS_ACTIVE_PLAYING = 1;
constexpr DWORD BASS_ERROR_WORD = 0xFFFFFFFF;

// Receives each block of recorded 16-bit stereo samples on the capture
// thread; answers true to go on recording.
using RECORDPROC = BOOL (*)(HRECORD handle, const void* buffer, DWORD length, void* user);

// Version 2.4 in the high 16 bits.
DWORD BASS_GetVersion();
// Opens the output device (-1: the default; n >= 0: SDL's output device n)
// for 44100 Hz stereo, whatever frequency says; non-zero on success, and
// when a device is open already. Streams that play need it; decoding
// streams do not.
BOOL BASS_Init(int device, DWORD frequency, DWORD flags, void* window, const void* classId);
// Opens the recording side (-1: the default input; n >= 0: selects input
// n); non-zero on success.
BOOL BASS_RecordInit(int device);
// The name of a recording input (SDL's capture device of that number), or
// null past the last one and before BASS_RecordInit. The text stays valid
// until the program ends.
const char* BASS_RecordGetInputName(int input);
// An input's flags (BASS_INPUT_OFF bit, type in the top 8 bits) with its
// volume 0 to 1 stored in *volume; all ones when the input does not exist.
// Every input is a microphone (type 3) at volume 1; BASS_INPUT_OFF is set
// on all but the selected input. At start none is selected, and recording
// uses the system's default input.
DWORD BASS_RecordGetInput(int input, float* volume);
// Switches an input on or off (volume -1 leaves it); zero when the input
// does not exist. BASS_INPUT_ON selects the input for the next recording
// (one input is selected at most: selecting another replaces it);
// BASS_INPUT_OFF on the selected input returns to the default input.
// Volumes are not changed.
BOOL BASS_RecordSetInput(int input, DWORD flags, float volume);
// Starts recording from the selected input in 16-bit samples at frequency
// (0: 44100) with 1 or otherwise 2 channels, each block handed to callback
// on the capture thread; 0 when that is not possible (no BASS_RecordInit,
// no callback, a recording running, the device does not open). A callback
// answering false ends the recording; BASS_ChannelStop on the handle ends
// it too, and once that returns the callback is not called again.
HRECORD BASS_RecordStart(DWORD frequency, DWORD channels, DWORD flags, RECORDPROC callback, void* user);

// A stream over a file (memory false: file is a path in the system's
// encoding) or over a memory block holding a whole file (memory true: file
// is the block, length its size). Returns 0 on any failure; real handles
// are never below 45. With BASS_STREAM_DECODE the stream only decodes.
//
// The sound starts offset bytes into the file or block; length 0 on a file
// reads up to its end. WAV and MP3 (and what else libsndfile reads) are
// decoded whole while the call runs, so the block may go once it returns.
// A sound file with no frames opens as an empty stream (length 0, no
// levels); a header that claims more than is there gives the frames that
// are. A WAV whose data size is still 0 (written
// before the data) holds everything after its header. Streams that play
// need BASS_Init; decoding streams work without it. Handles are never
// given out twice in a run.
HSTREAM BASS_StreamCreateFile(BOOL memory, const void* file, QWORD offset, QWORD length, DWORD flags);
// Stops and frees a stream; zero for 0 and for handles already freed.
BOOL BASS_StreamFree(HSTREAM handle);

// Plays a stream, from its start when restart is true and otherwise from
// where it stopped (a stream at its end then stays stopped). Zero for
// decoding streams and unknown handles.
BOOL BASS_ChannelPlay(DWORD handle, BOOL restart);
// Stops a stream, keeping its position; ends and releases a recording.
BOOL BASS_ChannelStop(DWORD handle);
// BASS_ACTIVE_PLAYING while a stream plays (until its last sample has gone
// to the output); non-zero while recording. BASS_ACTIVE_STOPPED otherwise,
// for decoding streams too.
DWORD BASS_ChannelIsActive(DWORD handle);
// On a decoding stream: decodes the next 20 ms and answers the left peak
// in the low 16 bits and the right peak in the high 16 bits, 0 to 32768;
// all ones past the end.
//
// 20 ms is of the file's own rate, a last short block counts as a block,
// and a mono file has the same peak in both halves. All ones as well for
// streams that play and for unknown handles.
DWORD BASS_ChannelGetLevel(DWORD handle);
// In bytes of the 16-bit stereo 44100 Hz form (mode BASS_POS_BYTE); all
// ones for unknown handles and other modes. The position of a decoding
// stream is how far its levels have been read.
QWORD BASS_ChannelGetLength(DWORD handle, DWORD mode);
QWORD BASS_ChannelGetPosition(DWORD handle, DWORD mode);
// Bytes of that form in seconds (176400 a second), whatever the handle.
double BASS_ChannelBytes2Seconds(DWORD handle, QWORD bytes);

// Each ends what its Init started and is harmless when nothing was: zero
// then. BASS_Free frees every stream, decoding ones too, and closes the
// output; BASS_Stop stops every stream and pauses the output until the
// next BASS_ChannelPlay.
BOOL BASS_RecordFree();
BOOL BASS_Free();
BOOL BASS_Stop();
