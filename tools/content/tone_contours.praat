# Gives spoken syllables the contour of their tone.
#
#   praat --run tone_contours.praat JOBS BOTTOM_HZ SEMITONES
#
# JOBS is a text file of lines "input.wav<TAB>output.wav<TAB>tone<TAB>seed",
# the tone 0 (neutral) to 4, the seed a number of the syllable's own. Each
# tone's targets are pairs of a share of the voiced span and a height on the
# speaker's range (0 its bottom, BOTTOM_HZ; 1 its top, SEMITONES higher).
# The pitch tier replaces the syllable's own, and overlap-add resynthesis
# keeps the voice.
form Tone contours
  sentence jobs
  positive bottom
  positive range
endform

procedure targets: .tone
  if .tone = 1
    # high and level
    times# = {0, 1}
    heights# = {1, 1}
  elsif .tone = 2
    # from the middle to the top, after a slight dip
    times# = {0, 0.2, 1}
    heights# = {0.42, 0.38, 1}
  elsif .tone = 3
    # from low-middle to the bottom by a third of the span, held briefly,
    # then up over the second half (a rise left to the last fifth is lost
    # where the voicing ends)
    times# = {0, 0.3, 0.45, 1}
    heights# = {0.3, 0, 0, 0.75}
  elsif .tone = 4
    # from the top to the bottom
    times# = {0, 1}
    heights# = {1, 0}
  else
    # neutral: low-middle, easing down
    times# = {0, 1}
    heights# = {0.35, 0.22}
  endif
endproc

list = Read Strings from raw text file: jobs$
count = Get number of strings
for job to count
  selectObject: list
  line$ = Get string: job
  first_tab = index (line$, tab$)
  input$ = left$ (line$, first_tab - 1)
  rest$ = mid$ (line$, first_tab + 1, length (line$))
  second_tab = index (rest$, tab$)
  output$ = left$ (rest$, second_tab - 1)
  rest$ = mid$ (rest$, second_tab + 1, length (rest$))
  third_tab = index (rest$, tab$)
  tone = number (left$ (rest$, third_tab - 1))
  seed = number (mid$ (rest$, third_tab + 1, length (rest$)))

  # Resynthesis draws random numbers; a fixed seed for each file keeps the
  # output the same from build to build.
  random_initializeWithSeedUnsafelyButPredictably (seed)
  sound = Read from file: input$
  duration = Get total duration
  # The voiced span: from the first to the last frame with a pitch.
  pitch = To Pitch: 0.005, 60, 500
  frames = Get number of frames
  voice_start = -1
  voice_end = -1
  for frame to frames
    value = Get value in frame: frame, "Hertz"
    if value <> undefined
      if voice_start < 0
        voice_start = Get time from frame number: frame
      endif
      voice_end = Get time from frame number: frame
    endif
  endfor
  if voice_start < 0 or voice_end <= voice_start
    voice_start = 0
    voice_end = duration
  endif

  @targets: tone
  tier = Create PitchTier: "targets", 0, duration
  for k to size (times#)
    Add point: voice_start + times# [k] * (voice_end - voice_start), bottom * 2 ^ (heights# [k] * range / 12)
  endfor
  selectObject: sound
  manipulation = To Manipulation: 0.01, 60, 500
  plusObject: tier
  Replace pitch tier
  # The neutral tone's voiced part is short; a consonant before it keeps
  # its length, so it stays clear.
  durations = Create DurationTier: "durations", 0, duration
  if tone = 0
    if voice_start > 0.01
      Add point: voice_start - 0.01, 1
    endif
    Add point: voice_start, 0.6
  else
    Add point: 0, 1
  endif
  plusObject: manipulation
  Replace duration tier
  selectObject: manipulation
  result = Get resynthesis (overlap-add)
  # Headroom for the 16-bit file; the builder levels it afterwards.
  Scale peak: 0.5
  Save as WAV file: output$
  removeObject: sound, pitch, tier, durations, manipulation, result
endfor
removeObject: list
