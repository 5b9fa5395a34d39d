#!/usr/bin/env bash
# Draws the layout pictures type1.bmp .. type9.bmp from the layout lines of
# ../newProCon.ini: each region of a layout as a coloured box on a 132 x 100
# picture of the screen. Needs ImageMagick. Run it again after changing the
# layouts and commit the pictures.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
ini=$here/../newProCon.ini
W=132
H=100

# Regions each layout number has: video, picture, text (the same for every
# reader of the layout lines).
regions=(vpt vpt vpt vpt vt vp vt vp v)

n=0
while IFS= read -r line || [[ -n $line ]]; do
    line=${line%$'\r'}
    [[ -z $line ]] && continue
    read -r -a f <<<"$line"
    val() { local v=${f[$1]}; echo "${v#*=}"; }
    has=${regions[$n]}
    args=()
    box() { # x% y% w% h% fill label
        local x=$(($1 * W / 100 + 2)) y=$(($2 * H / 100 + 2))
        local x2=$((($1 + $3) * W / 100 - 3)) y2=$((($2 + $4) * H / 100 - 3))
        args+=(-fill "$5" -stroke none -draw "rectangle $x,$y $x2,$y2")
        args+=(-fill white -pointsize 8 -gravity NorthWest
               -draw "text $((x + 4)),$((y + (y2 - y - 8) / 2)) '$6'")
    }
    [[ $has == *v* ]] && box "$(val 1)" "$(val 2)" "$(val 3)" "$(val 4)" '#2f6fc4' 'Video'
    [[ $has == *p* ]] && box "$(val 5)" "$(val 6)" "$(val 7)" "$(val 8)" '#3f9a5a' 'Picture'
    [[ $has == *t* ]] && box "$(val 9)" "$(val 10)" "$(val 11)" "$(val 12)" '#e0902a' 'Text'
    convert -size ${W}x${H} xc:'#2b3038' -font DejaVu-Sans "${args[@]}" \
        -type TrueColor "BMP3:$here/type$((n + 1)).bmp"
    n=$((n + 1))
done <"$ini"
echo "$n pictures"
