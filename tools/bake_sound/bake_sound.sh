#!/usr/bin/env bash
# Bakes one sound from a tune, a recipe or one of each. assets/sound/README.md describes them.
# Usage: bake_sound.sh SOUND_FONT CHAINS OUTPUT.ogg SOURCE...
set -euo pipefail -o noglob
export LC_ALL=C

readonly RATE=44100
readonly SYNTH_RATE=176400 # SoX's saw and square waves alias audibly at the final rate.
readonly EFFECT_DB=-18     # The loudest moment of an effect whose level is 0.
readonly MUSIC_DB=-26      # The average of a track whose level is 0.
readonly VOICE_DB=-22      # The loudest word of a voice whose level is 0: heard over the music.
readonly CEILING_DB=-2     # Encoding adds a little to the peaks.

readonly sound_font=$1 chains=$2 output=$3
shift 3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

culprit=$1 # The file, or file and line, that a failure is blamed on.
layers=()  # SoX's input arguments for everything that is mixed.
finish=()  # The effects that the mix goes through.

fail() {
  echo "$culprit: $*" >&2
  exit 1
}

# The tools exit with 0 after most mistakes, so a complaint counts as a failure too.
run() {
  local said status=0
  said=$("$@" 2>&1) || status=$?
  if grep -iE -m1 'error|warn|fail' <<<"$said" >"$scratch/complaint"; then
    fail "$(<"$scratch/complaint")"
  fi
  ((status == 0)) || fail "$1 exited with $status"
}

calc() { awk "BEGIN { print $1 }"; }

is_number() { [[ $1 =~ ^[-+]?[0-9]+(\.[0-9]+)?$ ]]; }

# setting NAME FILE...: the value of the first comment of the form "NAME: value".
setting() { sed -nE "/^[%#] $1: */{s///p;q}" "${@:2}"; }

# statistic NAME FILE EFFECT...: a figure in dB from SoX's `stats`.
statistic() {
  sox -V1 "$2" -n "${@:3}" stats 2>&1 | awk -v name="$1" 'index($0, name) == 1 { print $4 }'
}

# expand WORD...: sets `words`, with each @name replaced by its chain of effects.
expand() {
  words=()
  local word chain
  for word; do
    if [[ $word == @* ]]; then
      chain=$(awk -v name="$word" '$1 == name { $1 = ""; print }' "$chains")
      [[ $chain ]] || fail "there is no chain $word"
      words+=($chain)
    else
      words+=("$word")
    fi
  done
}

add_tune() {
  run abc2midi "$1" -o "$scratch/tune.mid"
  [[ -s $scratch/tune.mid ]] || fail "there is no tune"
  run fluidsynth -niq -r $RATE -g 0.2 -O s24 -o synth.dynamic-sample-loading=1 -C no \
    -o synth.reverb.room-size=0.55 -o synth.reverb.damp=0.3 -o synth.reverb.width=1 \
    -F "$scratch/stereo.wav" "$sound_font" "$scratch/tune.mid"
  # Even a tune of rests leaves a trace of noise, which levelling would turn into a hiss.
  [[ $(statistic 'Pk lev' "$scratch/stereo.wav") =~ ^-[0-5]?[0-9]\. ]] || fail "the tune is silent"
  run sox -R "$scratch/stereo.wav" "$scratch/tune.wav" remix - norm -1
  layers+=(-v 0.1 "$scratch/tune.wav")
}

# add_layer START LENGTH DB SHAPE WAVE... [| EFFECT...]
add_layer() {
  (($# >= 5)) && is_number "$1" && is_number "$2" && is_number "$3" ||
    fail "a layer is: start, length, dB, shape, wave"
  local start=$1 length=$2 gain=$3 shape=$4 sound="${*:5}|" envelope
  local wave=${sound%%|*} effects=${sound#*|} file=$scratch/layer${#layers[@]}.wav
  local half most
  half=$(calc "$length * 0.49") most=$(calc "$length * 0.85")
  case $shape in
    hit) envelope="fade q 0.002 fade t 0 $length $most fade t 0 $length $most" ;;
    hold) envelope="fade h 0.015 fade h 0 $length $(calc "$length * 0.3")" ;;
    swell) envelope="fade h $half $length $half" ;;
    rise) envelope="fade t $most fade h 0 $length $(calc "$length * 0.1")" ;;
    *) fail "there is no shape $shape" ;;
  esac
  # SoX garbles a falling exponential glide of any wave but the sine, so the others glide linearly.
  [[ $wave == sine* ]] || wave=${wave/\//:}
  expand ${effects%|}
  run sox -R -r $SYNTH_RATE -c 1 -n -r $RATE -b 24 "$file" synth "$length" $wave vol 0.02 \
    rate $RATE "${words[@]}" $envelope norm -1 pad "$start"
  layers+=(-v "$(calc "0.1 * 10 ^ ($gain / 20)")" "$file")
}

add_recipe() {
  local number=0 line
  while read -r line || [[ $line ]]; do
    culprit=$1:$((++number))
    case $line in
      '' | '#'*) ;;
      'then '*) expand ${line#then } && finish+=("${words[@]}") ;;
      *) add_layer ${line%% #*} ;;
    esac
  done <"$1"
  culprit=$1
}

# The length in samples of the tune's bars, up to the one in which its last note ends.
loop_length() {
  { sed -nE 's/^([MQ]):/\1 /p' "$1" | tr '/=' '  '; midi2abc -f "$scratch/tune.mid" -midigram; } |
    awk -v rate=$RATE '
      $1 == "M" { bar = $2 / $3 }
      $1 == "Q" { whole_note_seconds = 60 / $4 * $3 / $2 }
      $1 == "Header" { whole_note_ticks = 4 * $NF }
      NF == 6 && $2 > last_tick { last_tick = $2 }
      END {
        bars = int((last_tick - 2) / whole_note_ticks / bar) + 1
        printf "%d", bars * bar * whole_note_seconds * rate
      }'
}

# What rings on after the last bar is folded onto the first, so that the loop has no seam.
mix_loop() {
  local length
  length=$(loop_length "$1")
  run sox -R "$scratch/stereo.wav" "$scratch/tail.wav" pad 0 1 trim "${length}s"
  run sox -R -m -v 1 "$scratch/stereo.wav" -v 1 "$scratch/tail.wav" "$scratch/mix.wav" \
    trim 0 "${length}s"
}

mix_effect() {
  ((${#layers[@]} > 0)) || fail "there is nothing to play"
  ((${#layers[@]} == 3)) || layers=(-m "${layers[@]}")
  run sox -R "${layers[@]}" "$scratch/mix.wav" pad 0 1 "${finish[@]}" highpass 40 norm -6 \
    reverse silence 1 1s -54d fade t 0.02 reverse
}

# The loudest 400 ms of the mix in dB, about as long as the ear takes to weigh a word. A shorter
# sound counts as if followed by silence.
loudest_word() {
  sox -V1 "$scratch/mix.wav" -t dat - "${EAR[@]}" | awk -v rate=$RATE '
    /^;/ { next }
    {
      for (i = 2; i <= NF; ++i) energy += $i * $i / (NF - 1)
      sum[++n] = energy
    }
    END {
      window = int(0.4 * rate)
      for (start = 0; start < n; start += int(0.1 * rate)) {
        end = start + window < n ? start + window : n
        if (sum[end] - sum[start] > loudest) loudest = sum[end] - sum[start]
      }
      if (loudest > 0) printf "%.2f", 10 * log(loudest / window) / log(10)
    }'
}

# encode LOUDNESS TARGET: brings the mix to the target, or as near as its peaks allow.
encode() {
  local peak gain headroom
  peak=$(statistic 'Pk lev' "$scratch/mix.wav")
  is_number "$1" && is_number "$peak" || fail "the sound is silent"
  gain=$(calc "$2 + ($level) - ($1)") headroom=$(calc "$CEILING_DB - ($peak)")
  run sox -R "$scratch/mix.wav" -C 5 "$scratch/baked.ogg" \
    gain "$(calc "($gain < $headroom ? $gain : $headroom)")"
  mkdir -p "$(dirname "$output")"
  mv "$scratch/baked.ogg" "$output"
}

level=$(setting level "$@")
is_number "${level:=0}" || fail "the level is not a number: $level"

for source; do
  culprit=$source
  case $source in
    *.abc) add_tune "$source" ;;
    *) add_recipe "$source" ;;
  esac
done

# Roughly how the ear weighs pitch.
readonly EAR=(gain -6 highpass -1 120 treble +4 2000 gain +6)
if [[ $1 == */music/*.abc ]]; then
  mix_loop "$1"
  encode "$(statistic 'RMS lev' "$scratch/mix.wav" "${EAR[@]}")" $MUSIC_DB
elif [[ $1 == */witch/* ]]; then
  mix_effect
  encode "$(loudest_word)" $VOICE_DB
else
  mix_effect
  # `stats` skips the start of a file when it looks for the loudest 50 ms.
  encode "$(statistic 'RMS Pk' "$scratch/mix.wav" pad 0.3 0.3 "${EAR[@]}")" $EFFECT_DB
fi
